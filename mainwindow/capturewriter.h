#ifndef CAPTUREWRITER_H
#define CAPTUREWRITER_H

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <functional>
#include <optional>

template<typename T>
class QFutureWatcher;

// Writes the pictures of the captures, photos and the stills of videos alike, as JPEG files. A
// capture's folder is made at once, on the caller's thread, so that one that cannot be made is
// told at once; the picture is encoded and written on a thread of the writer's own, one after
// the other, so that they get their names in the order they were taken and the window never
// waits for the disk to take them. The end of each write comes back on the writer's thread, in
// the order of writing, to the function given with it. Owned by the main window (unique_ptr);
// its destruction waits for a write under way, whose end then reaches nobody.
class CaptureWriter : public QObject
{
    Q_OBJECT

public:
    // A picture to write into a folder, named after the moment it was taken, with the base name
    // free for the other suffixes too (CaptureFile::saveJpeg).
    struct Capture
    {
        QImage picture;
        // The resolution the file is to carry; the picture's own when not set.
        std::optional<QSize> dotsPerMeter;
        QString folder;
        QStringList suffixes;
        QDateTime taken;
    };
    // A write as it ended: the base name the file got, or none and the reason it failed.
    struct Written
    {
        QString folder;
        QString base;
        QString error;
    };
    using Done = std::function<void(const Written &)>;

    explicit CaptureWriter(QObject *parent = nullptr);
    ~CaptureWriter() override;

    // False, with the reason in *error, when the folder cannot be made; done is then not
    // called.
    bool write(const Capture &capture, Done done, QString *error);
    bool isWriting() const;
    // Waits up to waitMs for the writes under way and hands on those that ended; false when one
    // is still being written then (its end is handed on when the event loop sees it).
    bool finish(int waitMs);

private:
    struct Job
    {
        QFutureWatcher<Written> *watcher;
        Done done;
    };
    void handOn(QFutureWatcher<Written> *watcher);

    QThreadPool pool;
    QList<Job> inWriting;
};

#endif // CAPTUREWRITER_H
