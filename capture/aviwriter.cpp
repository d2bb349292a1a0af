/*
 * Writes a Motion-JPEG AVI with pwrite at offsets it tracks in position, so that headers and sizes
 * can be patched in place while frames keep appending. open() lays down the RIFF head, the header
 * list at offset 12 and the first movi list after it. writeFrame appends 00dc chunks and notes
 * each one in the open Segment. A segment that would pass segmentBytes is closed by endSegment
 * with its ix00 index and sizes, and startSegment begins an AVIX one. refresh and close rewrite
 * the fixed-size header list.
 */
#include "aviwriter.h"

#include "capturelog.h"

#include <QDataStream>
#include <QFile>

#include <cerrno>
#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// Room in the stream header for this many segment indexes: 256 GB at 1 GB each.
constexpr int superIndexEntries = 256;
constexpr int mainHeaderBytes = 56;
constexpr int streamHeaderBytes = 56;
constexpr int bitmapHeaderBytes = 40;
// The indx body is a 24-byte header plus one 16-byte slot per segment, 24 + 16 * 256 = 4120 bytes,
// so the header list keeps one size.
constexpr int superIndexBytes = 24 + 16 * superIndexEntries;
constexpr int extendedHeaderBytes = 248;
// Where the first segment's movi list starts: RIFF header, then the hdrl list.
constexpr qint64 headerListStart = 12;
// Three 12-byte list heads (hdrl, strl, odml) plus each chunk's 8-byte head and body: 4596 bytes,
// so the first movi list starts at 12 + 4596 = 4608.
constexpr qint64 headerListBytes = 12 + (8 + mainHeaderBytes) + 12 + (8 + streamHeaderBytes)
                                   + (8 + bitmapHeaderBytes) + (8 + superIndexBytes) + 12
                                   + (8 + extendedHeaderBytes);
constexpr qint64 firstMoviStart = headerListStart + headerListBytes;
constexpr quint32 keyFrameFlag = 0x10;

// Builds little-endian RIFF structures.
class Chunk
{
public:
    Chunk()
        : stream(&bytes, QIODevice::WriteOnly)
    {
        // QDataStream writes big-endian unless told otherwise.
        stream.setByteOrder(QDataStream::LittleEndian);
    }

    Chunk &fourcc(const char *code)
    {
        stream.writeRawData(code, 4);
        return *this;
    }
    Chunk &u16(quint16 value)
    {
        stream << value;
        return *this;
    }
    Chunk &u32(quint32 value)
    {
        stream << value;
        return *this;
    }
    Chunk &u64(quint64 value)
    {
        stream << value;
        return *this;
    }
    Chunk &u8(quint8 value)
    {
        stream << value;
        return *this;
    }
    // Appending to the array leaves the buffer's write position behind; without the seek, the next
    // field would overwrite the zeros.
    Chunk &zeros(int count)
    {
        bytes.append(QByteArray(count, '\0'));
        stream.device()->seek(bytes.size());
        return *this;
    }
    Chunk &raw(const QByteArray &data)
    {
        stream.writeRawData(data.constData(), data.size());
        return *this;
    }
    QByteArray take() { return bytes; }

private:
    QByteArray bytes;
    QDataStream stream;
};

// The size counts the body only; a caller with an odd body adds the pad byte itself.
QByteArray chunk(const char *code, const QByteArray &body)
{
    return Chunk().fourcc(code).u32(quint32(body.size())).raw(body).take();
}

QByteArray list(const char *type, const QByteArray &body)
{
    return Chunk().fourcc("LIST").u32(quint32(body.size() + 4)).fourcc(type).raw(body).take();
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

AviWriter::AviWriter(qint64 segmentBytes)
    : segmentBytes(segmentBytes)
{ }

// A writer dropped while open still leaves a readable file behind, at the
// last rate it was given since its real rate is not known here.
AviWriter::~AviWriter()
{
    if (isOpen())
        close(lastRate);
}

bool AviWriter::open(const QString &fileName, const QSize &frameSize, double framesPerSecond)
{
    if (isOpen() || frameSize.isEmpty())
        return false;
    name = fileName;
    // O_EXCL: a link, even one that leads nowhere, is a name taken too.
    fd = ::open(QFile::encodeName(fileName).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                0666);
    if (fd < 0) {
        reason = systemError(errno);
        return false;
    }
    reason.clear();
    position = 0;
    size = frameSize;
    segments.clear();
    frames = 0;
    largestFrame = 0;
    moviBytes = 0;
    failed = false;
    lastRate = framesPerSecond;
    // The RIFF size starts at zero and refresh patches it and the movi size, so even a file
    // without frames is well formed. On any failure, the file this call created is closed and
    // deleted.
    if (!writeAt(0, Chunk().fourcc("RIFF").u32(0).fourcc("AVI ").take())
        || !writeHeaders(framesPerSecond) || !startSegment() || !refresh(framesPerSecond)) {
        ::close(fd);
        fd = -1;
        ::unlink(QFile::encodeName(fileName).constData());
        return false;
    }
    return true;
}

QString AviWriter::errorString() const
{
    return reason;
}

bool AviWriter::isOpen() const
{
    return fd >= 0;
}

int AviWriter::frameCount() const
{
    return frames;
}

bool AviWriter::writeFrame(const QByteArray &jpeg)
{
    if (!isOpen() || failed)
        return false;
    // A 1001-byte JPEG takes 8 + 1001 + 1 = 1010 bytes.
    const qint64 chunkBytes = 8 + jpeg.size() + (jpeg.size() & 1);
    Segment *segment = &segments.last();
    // Room for this frame and the segment's index in the segment's size.
    const qint64 segmentEnd = position + chunkBytes + 32 + 8 * (segment->entries.size() + 1);
    // 32 is the ix00 chunk head plus its 24-byte header. A segment without frames always takes the
    // frame, so a frame larger than segmentBytes is still written.
    if (!segment->entries.isEmpty() && segmentEnd - segment->riffStart > segmentBytes) {
        // With all 256 superindex slots used, the frame is refused.
        if (segments.size() == superIndexEntries || !endSegment() || !startSegment())
            return false;
        // Taken again, since appending may have moved the vector's storage.
        segment = &segments.last();
    }
    const qint64 dataStart = position + 8;
    QByteArray bytes = chunk("00dc", jpeg);
    if (jpeg.size() & 1)
        bytes.append('\0');
    if (!write(bytes))
        return false;
    // Offsets count from the movi list's LIST code: the first frame's data sits at 4628, offset
    // 20.
    segment->entries.append({quint32(dataStart - segment->moviStart), quint32(jpeg.size())});
    ++frames;
    largestFrame = qMax(largestFrame, quint32(jpeg.size()));
    moviBytes += jpeg.size();
    return true;
}

bool AviWriter::hasRoomFor(qint64 jpegBytes) const
{
    if (!isOpen())
        return false;
    // A new segment's headers may come before the frame.
    const qint64 needed = 24 + 8 + jpegBytes + (jpegBytes & 1) + closingBytes(1) + reserveBytes;
    // A 100000-byte frame while the first segment holds 9 frames needs 24 + 8 + 100000 + 280
    // (closingBytes(1)) + 524288 = 624600 bytes.
    struct statvfs disk;
    if (fstatvfs(fd, &disk) == 0 && qint64(disk.f_bavail) * qint64(disk.f_frsize) < needed)
        return false;
    struct rlimit limit;
    // A limit that cannot be read, or no limit at all, counts as room.
    return getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY
           || qint64(limit.rlim_cur) - position >= needed;
}

bool AviWriter::refresh(double framesPerSecond)
{
    if (!isOpen() || failed)
        return false;
    lastRate = framesPerSecond;
    const Segment &segment = segments.last();
    // Saved because writeHeaders and writeAt move position. The open segment is sized as ending at
    // its last frame, without its index, and position goes back so that frames keep appending.
    const qint64 end = position;
    const bool written = writeHeaders(framesPerSecond)
                         && writeAt(segment.moviStart + 4,
                                    Chunk().u32(quint32(end - segment.moviStart - 8)).take())
                         && writeAt(segment.riffStart + 4,
                                    Chunk().u32(quint32(end - segment.riffStart - 8)).take());
    position = end;
    return written;
}

qint64 AviWriter::closingBytes(int moreFrames) const
{
    if (segments.isEmpty())
        return 0;
    const qint64 frames = segments.last().entries.size() + moreFrames;
    // The segment's index; the first segment also gets the old one.
    const qint64 segmentIndex = 8 + 24 + 8 * frames;
    // With one segment holding 10 frames, closingBytes(1) is 8 + 24 + 88 = 120 for ix00 plus 8 +
    // 176 = 184 for idx1, 304 in all.
    return segments.size() == 1 ? segmentIndex + 8 + 16 * frames : segmentIndex;
}

bool AviWriter::close(double framesPerSecond)
{
    if (!isOpen())
        return false;
    // After an earlier failure nothing more is written, but the descriptor is still closed.
    bool written = !failed && endSegment() && writeHeaders(framesPerSecond);
    // Some file systems report a failed write only here.
    if (::close(fd) != 0 && written) {
        fail(errno);
        written = false;
    }
    fd = -1;
    return written && !failed;
}

bool AviWriter::startSegment()
{
    Segment segment;
    if (segments.isEmpty()) {
        // The first segment shares the RIFF at 0 with the headers; writeAt leaves position just
        // past its movi head, at 4620.
        segment.riffStart = 0;
        segment.moviStart = firstMoviStart;
        if (!writeAt(firstMoviStart, Chunk().fourcc("LIST").u32(0).fourcc("movi").take()))
            return false;
    } else {
        // A later segment starts at the file's end, with its movi list 12 bytes in; both sizes
        // stay zero until patched.
        segment.riffStart = position;
        segment.moviStart = segment.riffStart + 12;
        if (!write(Chunk()
                       .fourcc("RIFF")
                       .u32(0)
                       .fourcc("AVIX")
                       .fourcc("LIST")
                       .u32(0)
                       .fourcc("movi")
                       .take()))
            return false;
    }
    segments.append(segment);
    return true;
}

// Writes the segment's own index at the end of its movi list, then the sizes
// of the list and of the segment; the first segment also gets the old index.
bool AviWriter::endSegment()
{
    Segment &segment = segments.last();
    Chunk index;
    // Two 32-bit words per entry, index type 1 (chunks), the entry count and the chunk code.
    index.u16(2).u8(0).u8(1).u32(quint32(segment.entries.size())).fourcc("00dc");
    index.u64(quint64(segment.moviStart)).u32(0);
    for (const IndexEntry &entry : qAsConst(segment.entries))
        index.u32(entry.offset).u32(entry.size);
    const QByteArray indexChunk = chunk("ix00", index.take());
    // A nonzero indexSize marks the segment as ended for superIndex.
    segment.indexOffset = position;
    segment.indexSize = quint32(indexChunk.size());
    if (!write(indexChunk))
        return false;
    const qint64 moviEnd = position;
    if (!writeAt(segment.moviStart + 4,
                 Chunk().u32(quint32(moviEnd - segment.moviStart - 8)).take()))
        return false;
    position = moviEnd;
    // idx1 follows the movi list inside the first RIFF only.
    if (segments.size() == 1 && !writeLegacyIndex())
        return false;
    const qint64 riffEnd = position;
    if (!writeAt(segment.riffStart + 4,
                 Chunk().u32(quint32(riffEnd - segment.riffStart - 8)).take()))
        return false;
    position = riffEnd;
    return true;
}

bool AviWriter::writeLegacyIndex()
{
    const Segment &first = segments.first();
    // Each entry holds the code, the key-frame flag, the offset and the size; offset - 16 turns
    // the first frame's 20 into 4, the distance from the movi code at 4616 to its chunk head.
    Chunk index;
    // Offsets count from the list's "movi" code, and point at chunk headers.
    for (const IndexEntry &entry : first.entries)
        index.fourcc("00dc").u32(keyFrameFlag).u32(entry.offset - 16).u32(entry.size);
    return write(chunk("idx1", index.take()));
}

bool AviWriter::writeHeaders(double framesPerSecond)
{
    // Image size is width * height * 3, e.g. 15116544 for 2592 x 1944.
    const QByteArray bitmap = Chunk()
                                  .u32(bitmapHeaderBytes)
                                  .u32(quint32(size.width()))
                                  .u32(quint32(size.height()))
                                  .u16(1)
                                  .u16(24)
                                  .fourcc("MJPG")
                                  .u32(quint32(size.width() * size.height() * 3))
                                  .zeros(16)
                                  .take();
    const QByteArray extended = Chunk().u32(quint32(frames)).zeros(extendedHeaderBytes - 4).take();
    const QByteArray streamList
        = list("strl", chunk("strh", streamHeader(framesPerSecond)) + chunk("strf", bitmap)
                           + chunk("indx", superIndex()));
    const QByteArray headerList
        = list("hdrl", chunk("avih", mainHeader(framesPerSecond)) + streamList
                           + list("odml", chunk("dmlh", extended)));
    Q_ASSERT(headerList.size() == headerListBytes);
    // Rewriting at offset 12 moves position. It goes back to the end, but never below 4608, so
    // that during open() the first movi list lands after the headers.
    const qint64 end = position;
    const bool written = writeAt(headerListStart, headerList);
    position = qMax(end, firstMoviStart);
    return written;
}

QByteArray AviWriter::mainHeader(double framesPerSecond) const
{
    // This count covers the first RIFF only; streamHeader and dmlh carry the total.
    const int firstSegmentFrames = segments.isEmpty() ? 0 : segments.first().entries.size();
    // 25 fps gives 40000 microseconds per frame; bytes per second are capped at 4e9 to fit 32
    // bits.
    return Chunk()
        .u32(quint32(std::lround(1e6 / framesPerSecond)))
        .u32(quint32(std::min(4e9, largestFrame * framesPerSecond)))
        .u32(0)
        .u32(keyFrameFlag) // has an index
        .u32(quint32(firstSegmentFrames))
        .u32(0)
        .u32(1)
        .u32(largestFrame)
        .u32(quint32(size.width()))
        .u32(quint32(size.height()))
        .zeros(16)
        .take();
}

QByteArray AviWriter::streamHeader(double framesPerSecond) const
{
    // The rate as a fraction with a fine denominator, since it rarely is whole.
    constexpr quint32 scale = 1000;
    // A rate of 29.97 is written as 29970 over a scale of 1000.
    return Chunk()
        .fourcc("vids")
        .fourcc("MJPG")
        .u32(0)
        .u16(0)
        .u16(0)
        .u32(0)
        .u32(scale)
        .u32(quint32(std::lround(framesPerSecond * scale)))
        .u32(0)
        .u32(quint32(frames))
        .u32(largestFrame)
        .u32(0xffffffffu)
        .u32(0)
        .u16(0)
        .u16(0)
        .u16(quint16(size.width()))
        .u16(quint16(size.height()))
        .take();
}

QByteArray AviWriter::superIndex() const
{
    Chunk index;
    // Only ended segments are listed, so the open one is missing until endSegment.
    int used = 0;
    for (const Segment &segment : segments) {
        if (segment.indexSize > 0)
            ++used;
    }
    index.u16(4).u8(0).u8(0).u32(quint32(used)).fourcc("00dc").zeros(12);
    for (const Segment &segment : segments) {
        if (segment.indexSize > 0)
            index.u64(quint64(segment.indexOffset))
                .u32(segment.indexSize)
                .u32(quint32(segment.entries.size()));
    }
    // Unused slots are zeroed to keep the fixed 4120 bytes.
    index.zeros(16 * (superIndexEntries - used));
    return index.take();
}

// Written straight to the file, so that the call that fails tells why.
bool AviWriter::write(const QByteArray &bytes)
{
    if (failed)
        return false;
    // pwrite may write less than asked and leaves the descriptor's offset alone, so position alone
    // decides where bytes go.
    for (qint64 done = 0; done < bytes.size();) {
        const ssize_t written = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done),
                                         off_t(position + done));
        if (written < 0 && errno == EINTR)
            continue;
        // A zero-byte write would loop forever, so it fails as EIO.
        if (written <= 0) {
            fail(written < 0 ? errno : EIO);
            return false;
        }
        done += written;
    }
    position += bytes.size();
    return true;
}

bool AviWriter::writeAt(qint64 at, const QByteArray &bytes)
{
    position = at;
    return write(bytes);
}

void AviWriter::fail(int error)
{
    // Sticky: every later write is refused until open() clears it.
    failed = true;
    reason = systemError(error);
    qCWarning(captureLog) << "ERROR: Video file could not be written:" << name << reason;
}
