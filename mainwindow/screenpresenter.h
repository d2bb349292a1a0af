#ifndef SCREENPRESENTER_H
#define SCREENPRESENTER_H

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QSize>

#include <array>
#include <cstdint>

// Puts pictures straight into an X window through shared-memory images of its
// own, on Qt's connection (so in order with what Qt draws there). Qt's backing
// store waits for the X server before every paint into its one shared image;
// here three images take turns, and an image is used again once the server has
// answered a request sent after its last put, which by then it has. Usable only
// on X with MIT-SHM (and not when QT_XCB_NO_MITSHM is set); elsewhere callers
// paint as usual.
class ScreenPresenter
{
public:
    ScreenPresenter();
    ~ScreenPresenter();
    ScreenPresenter(const ScreenPresenter &) = delete;
    ScreenPresenter &operator=(const ScreenPresenter &) = delete;

    bool isUsable() const;
    // A 32-bit picture of size to draw the next put into, or null when
    // shared memory cannot be had.
    QImage *nextImage(const QSize &size);
    // Puts the picture nextImage gave with its top left at position in
    // window, only where it lies in clip (window coordinates). False if the
    // window cannot take it; it should then be painted as usual.
    bool put(quintptr window, const QPoint &position, const QRegion &clip);

private:
    struct Buffer
    {
        int shmId = -1;
        uchar *pixels = nullptr;
        uint32_t segment = 0;
        QImage image;
        unsigned int answer = 0; // the request that tells when the last put is done
        bool awaited = false;
    };

    bool allocate(Buffer &buffer, const QSize &size);
    void release(Buffer &buffer);
    // Waits for the answer after buffer's last put if it has not come yet.
    void settle(Buffer &buffer, bool wait);
    bool prepareWindow(quintptr window);

    void *connection = nullptr;
    bool usable = false;
    std::array<Buffer, 3> buffers;
    size_t current = 0;
    quintptr gcWindow = 0;
    uint32_t gc = 0;
    uint8_t depth = 0;
};

#endif // SCREENPRESENTER_H
