#ifndef FRAMEBUFFERPOOL_H
#define FRAMEBUFFERPOOL_H

#include <opencv2/core.hpp>

#include <vector>

// The buffers the camera's frames are read into, each used again once nobody
// else holds it. A large frame read into fresh memory costs a page fault and
// the kernel's zeroing of every page, several times the read itself. A buffer
// counts as held while any cv::Mat but the pool's own shares its pixels: a
// frame in the queue, the picture shown, a frame waiting to be recorded.
class FrameBufferPool
{
public:
    // A free buffer beyond the one handed out is let go once it has stayed
    // free for more than idleTakes frames in a row: a late window or a
    // recording needs more buffers for a while, the steady live view only two.
    explicit FrameBufferPool(int idleTakes = 30);

    // A buffer to read the next frame into: one that nobody holds any more,
    // or an empty frame when every buffer is held.
    cv::Mat take();
    // A copy of the frame in a buffer of the pool, kept in it.
    cv::Mat copyOf(const cv::Mat &frame);
    // Counts one more frame read for the buffers left free, as take() does;
    // for a frame that came without a buffer of the pool (in the camera's own).
    void ageFreeBuffers();
    // Takes back the buffer a frame was read into; a read may have given it
    // new pixels (the first read, another frame size).
    void keep(const cv::Mat &frame);
    void clear();
    int size() const;

private:
    struct Buffer
    {
        cv::Mat frame;
        int idleTakes = 0; // frames in a row that found it free and left it
    };

    std::vector<Buffer> buffers;
    int maxIdleTakes;
};

#endif // FRAMEBUFFERPOOL_H
