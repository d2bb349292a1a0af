#ifndef AVIWRITER_H
#define AVIWRITER_H

#include <QByteArray>
#include <QFile>
#include <QSize>
#include <QString>
#include <QVector>

// Writes Motion-JPEG frames (encoded JPEG pictures) into an AVI file. The
// frame rate is set when the file is closed, so that a recording can play at
// the rate it was really recorded at. Files past a segment size (1 GB) go on
// in OpenDML segments, which the usual readers (GStreamer, FFmpeg) follow.
// Opening, every write and closing go through this class alone.
class AviWriter
{
public:
    static constexpr qint64 defaultSegmentBytes = 1000LL * 1000 * 1000;

    explicit AviWriter(qint64 segmentBytes = defaultSegmentBytes);
    ~AviWriter();

    AviWriter(const AviWriter &) = delete;
    AviWriter &operator=(const AviWriter &) = delete;

    // Creates the file for frames of the given size; false when it cannot.
    bool open(const QString &fileName, const QSize &frameSize);
    bool isOpen() const;
    // Appends one frame; false once a write has failed.
    bool writeFrame(const QByteArray &jpeg);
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

    bool writeHeaders(double framesPerSecond);
    bool startSegment();
    bool endSegment();
    bool writeLegacyIndex();
    bool write(const QByteArray &bytes);
    bool writeAt(qint64 position, const QByteArray &bytes);
    QByteArray mainHeader(double framesPerSecond) const;
    QByteArray streamHeader(double framesPerSecond) const;
    QByteArray superIndex() const;

    const qint64 segmentBytes;
    QFile file;
    QSize size;
    QVector<Segment> segments;
    int frames = 0;
    quint32 largestFrame = 0;
    qint64 moviBytes = 0; // data bytes of all frames
    bool failed = false;
};

#endif // AVIWRITER_H
