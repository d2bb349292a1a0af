#ifndef AVIWRITER_H
#define AVIWRITER_H

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QVector>

// Writes Motion-JPEG frames (encoded JPEG pictures) into an AVI file. The
// frame rate is set when the file is closed, so that a recording can play at
// the rate it was really recorded at; until then the headers hold the rate
// and the counts of the last refresh, so that a file cut off by a kill or a
// power loss still plays at about its rate. Files past a segment size (1 GB) go on
// in OpenDML segments, which the usual readers (GStreamer, FFmpeg) follow.
// Opening, every write and closing go through this class alone.
class AviWriter
{
public:
    static constexpr qint64 defaultSegmentBytes = 1000LL * 1000 * 1000;
    // Left free beyond what closing needs: blocks the file system takes for
    // itself, and what others write to the disk between two frames.
    static constexpr qint64 reserveBytes = 512 * 1024;

    explicit AviWriter(qint64 segmentBytes = defaultSegmentBytes);
    ~AviWriter();

    AviWriter(const AviWriter &) = delete;
    AviWriter &operator=(const AviWriter &) = delete;

    // Creates the file for frames of the given size; false when it cannot,
    // also when anything has that name already (a link that leads nowhere
    // too), so that a recording never writes through a link or over a file.
    // The headers start with the expected rate (frames per second, > 0).
    bool open(const QString &fileName, const QSize &frameSize, double framesPerSecond);
    // Why the file could not be created or written, as the system put it.
    QString errorString() const;
    bool isOpen() const;
    // Appends one frame; false once a write has failed.
    bool writeFrame(const QByteArray &jpeg);
    // Whether a frame of that many bytes still fits with room to close the
    // file afterwards: on the file's disk, and within the process's file-size
    // limit, with reserveBytes to spare.
    bool hasRoomFor(qint64 jpegBytes) const;
    // Writes the headers with the given rate and the frames so far, and the
    // sizes of the open segment as if the file ended here; false once a write
    // has failed.
    bool refresh(double framesPerSecond);
    // Writes the indexes and the headers with the given rate (frames per
    // second, > 0) and closes the file; false when that failed.
    bool close(double framesPerSecond);
    int frameCount() const;

private:
    struct IndexEntry
    {
        quint32 offset; // of the chunk's data, from the segment's movi list
        quint32 size;
    };
    struct Segment
    {
        qint64 riffStart = 0;
        qint64 moviStart = 0;
        QVector<IndexEntry> entries;
        qint64 indexOffset = 0;
        quint32 indexSize = 0;
    };

    // What close() still appends with that many more frames in the file.
    qint64 closingBytes(int moreFrames) const;
    bool writeHeaders(double framesPerSecond);
    bool startSegment();
    bool endSegment();
    bool writeLegacyIndex();
    bool write(const QByteArray &bytes);
    bool writeAt(qint64 at, const QByteArray &bytes);
    void fail(int error);
    QByteArray mainHeader(double framesPerSecond) const;
    QByteArray streamHeader(double framesPerSecond) const;
    QByteArray superIndex() const;

    const qint64 segmentBytes;
    int fd = -1;
    QString name;
    qint64 position = 0; // where the next write goes
    QString reason;
    QSize size;
    QVector<Segment> segments;
    int frames = 0;
    double lastRate = 1.0;
    quint32 largestFrame = 0;
    qint64 moviBytes = 0; // data bytes of all frames
    bool failed = false;
};

#endif // AVIWRITER_H
