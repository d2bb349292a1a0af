#include "pictureheader.h"

#include <QIODevice>
#include <QVector>
#include <QtEndian>

#include <functional>
#include <limits>

namespace {

const uchar markerStart = 0xFF;
const uchar app0 = 0xE0;
const uchar app1 = 0xE1;
const uchar startOfScan = 0xDA;
const uchar endOfImage = 0xD9;
// Identifier, version, units, densities and thumbnail size after a segment's length.
const int jfifFieldsSize = 5 + 2 + 1 + 4 + 2;
const QByteArray exifIdentifier("Exif\0\0", 6);

// TIFF tags and types, in a TIFF file as in an Exif block.
const int compressionTag = 259;
const int xResolutionTag = 282;
const int yResolutionTag = 283;
const int resolutionUnitTag = 296;
const int shortType = 3;
const int rationalType = 5;
const int unitInch = 2;
const int unitCentimetre = 3;
const int tiffHeaderSize = 8;
const int entrySize = 12;
const int rationalSize = 8;

QByteArray readAt(QIODevice *device, qint64 offset, qint64 size)
{
    if (offset < 0 || size < 0 || offset > device->size() - size || !device->seek(offset))
        return QByteArray();
    const QByteArray bytes = device->read(size);
    return bytes.size() == size ? bytes : QByteArray();
}

bool isStandalone(uchar marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// Whether the bytes begin a TIFF structure, and in which byte order.
bool tiffByteOrder(const QByteArray &start, bool *bigEndian)
{
    *bigEndian = start.startsWith(QByteArray("MM\0*", 4));
    return *bigEndian || start.startsWith(QByteArray("II*\0", 4));
}

// A TIFF structure, a TIFF file's or the one in an Exif block, read through readAt, which
// gives so many bytes at an offset from the structure's start, or none past its end. Only the
// first directory is read: no chain of offsets is followed.
class TiffStructure
{
public:
    using ReadAt = std::function<QByteArray(qint64 offset, qint64 size)>;

    struct Entry
    {
        int tag;
        int type;
        quint32 count;
        quint32 value; // a short one from the first two bytes of the value field
        qint64 valueField; // where the value field is
    };
    struct Rational
    {
        quint32 numerator = 0;
        quint32 denominator = 0;
    };

    TiffStructure(ReadAt readAt, bool bigEndian)
        : readAt(std::move(readAt))
        , bigEndian(bigEndian)
    { }

    quint16 u16(const char *data) const
    {
        return bigEndian ? qFromBigEndian<quint16>(data) : qFromLittleEndian<quint16>(data);
    }
    quint32 u32(const char *data) const
    {
        return bigEndian ? qFromBigEndian<quint32>(data) : qFromLittleEndian<quint32>(data);
    }

    // None when the directory cannot be read whole.
    QVector<Entry> firstDirectory()
    {
        const QByteArray first = readAt(4, 4);
        if (first.isEmpty())
            return {};
        directory = u32(first.constData());
        const QByteArray countBytes = readAt(directory, 2);
        if (countBytes.isEmpty())
            return {};
        const int count = u16(countBytes.constData());
        directoryEnd = directory + 2 + qint64(count) * entrySize + 4;
        const QByteArray entries = readAt(directory + 2, qint64(count) * entrySize);
        if (entries.isEmpty())
            return {};
        QVector<Entry> read;
        read.reserve(count);
        for (int i = 0; i < count; ++i) {
            const char *entry = entries.constData() + i * entrySize;
            const int type = u16(entry + 2);
            read.append({u16(entry), type, u32(entry + 4),
                         type == shortType ? quint32(u16(entry + 8)) : u32(entry + 8),
                         directory + 2 + qint64(i) * entrySize + 8});
        }
        return read;
    }

    // Whether so many bytes at offset lie outside the header and the first directory, so that
    // changing them changes nothing of theirs.
    bool apartFromDirectory(qint64 offset, qint64 size) const
    {
        return offset >= tiffHeaderSize && (offset >= directoryEnd || offset + size <= directory);
    }

    bool rationalAt(qint64 offset, Rational *rational) const
    {
        const QByteArray bytes = readAt(offset, rationalSize);
        if (bytes.isEmpty())
            return false;
        *rational = {u32(bytes.constData()), u32(bytes.constData() + 4)};
        return true;
    }

private:
    ReadAt readAt;
    bool bigEndian;
    qint64 directory = 0;
    qint64 directoryEnd = 0;
};

// As Qt's JPEG reader takes a JFIF density: truncated to whole dots per metre.
int dotsPerMeter(const TiffStructure::Rational &resolution, int unit)
{
    if (resolution.numerator == 0 || resolution.denominator == 0)
        return 0;
    double dots = 0.0;
    if (unit == unitInch)
        dots = resolution.numerator * 10000.0 / (resolution.denominator * 254.0);
    else if (unit == unitCentimetre)
        dots = resolution.numerator * 100.0 / double(resolution.denominator);
    return dots >= 1.0 && dots <= std::numeric_limits<int>::max() ? int(dots) : 0;
}

// block is the TIFF structure of an Exif segment, found at blockOffset in the file.
void readExif(const QByteArray &block, qint64 blockOffset, PictureHeader *header)
{
    bool bigEndian = false;
    if (!tiffByteOrder(block, &bigEndian))
        return;
    TiffStructure tiff(
        [&block](qint64 offset, qint64 size) {
            return offset >= 0 && offset <= block.size() - size ? block.mid(int(offset), int(size))
                                                                : QByteArray();
        },
        bigEndian);
    PictureHeader::ExifResolution exif;
    exif.bigEndian = bigEndian;
    TiffStructure::Rational x;
    TiffStructure::Rational y;
    int unit = unitInch;
    for (const TiffStructure::Entry &entry : tiff.firstDirectory()) {
        if (entry.count == 0)
            continue;
        const bool rationalApart
            = entry.type == rationalType && tiff.apartFromDirectory(entry.value, rationalSize);
        if (entry.tag == xResolutionTag && rationalApart && exif.x < 0) {
            if (tiff.rationalAt(entry.value, &x))
                exif.x = entry.value;
        } else if (entry.tag == yResolutionTag && rationalApart && exif.y < 0) {
            if (tiff.rationalAt(entry.value, &y))
                exif.y = entry.value;
        } else if (entry.tag == resolutionUnitTag && entry.type == shortType && exif.unit < 0) {
            exif.unit = entry.valueField;
            unit = int(entry.value);
        }
    }
    // Two rationals that overlap without being one would change each other.
    if (exif.x >= 0 && exif.y >= 0 && exif.x != exif.y && qAbs(exif.x - exif.y) < rationalSize)
        exif.y = -1;
    for (qint64 *field : {&exif.x, &exif.y, &exif.unit}) {
        if (*field >= 0)
            *field += blockOffset;
    }
    exif.dotsPerMeterX = exif.x >= 0 ? dotsPerMeter(x, unit) : 0;
    exif.dotsPerMeterY = exif.y >= 0 ? dotsPerMeter(y, unit) : exif.dotsPerMeterX;
    header->exif = exif;
}

void readJpeg(QIODevice *device, PictureHeader *header)
{
    qint64 pos = 2;
    bool exifRead = false;
    for (;;) {
        const QByteArray marker = readAt(device, pos, 2);
        if (marker.isEmpty() || uchar(marker.at(0)) != markerStart)
            break;
        const uchar kind = uchar(marker.at(1));
        if (kind == markerStart) {
            ++pos; // fill byte
            continue;
        }
        if (kind == startOfScan || kind == endOfImage)
            break;
        if (isStandalone(kind)) {
            pos += 2;
            continue;
        }
        const QByteArray lengthBytes = readAt(device, pos + 2, 2);
        if (lengthBytes.isEmpty())
            break;
        const int length = qFromBigEndian<quint16>(lengthBytes.constData());
        if (length < 2)
            break;
        if (kind == app0 && length >= 2 + jfifFieldsSize) {
            const QByteArray fields = readAt(device, pos + 4, jfifFieldsSize);
            if (fields.startsWith(QByteArray("JFIF\0", 5))) {
                // The reader takes the last one it meets; units 0 give only an aspect ratio.
                header->jfifSegment = pos;
                const uchar units = uchar(fields.at(7));
                header->jfifStatesResolution
                    = (units == 1 || units == 2)
                      && qFromBigEndian<quint16>(fields.constData() + 8) > 0;
            }
        } else if (kind == app1 && !exifRead) {
            // Readers take the first Exif block.
            const QByteArray data = readAt(device, pos + 4, length - 2);
            if (data.startsWith(exifIdentifier)) {
                exifRead = true;
                readExif(data.mid(exifIdentifier.size()), pos + 4 + exifIdentifier.size(), header);
            }
        }
        pos += 2 + length;
    }
    header->statesResolution = header->jfifStatesResolution || header->exif.dotsPerMeterX > 0;
}

void readPng(QIODevice *device, PictureHeader *header)
{
    qint64 pos = 8;
    for (;;) {
        const QByteArray chunk = readAt(device, pos, 8);
        if (chunk.isEmpty())
            return;
        const quint32 length = qFromBigEndian<quint32>(chunk.constData());
        const QByteArray type = chunk.mid(4);
        if (type == "IDAT" || type == "IEND")
            return;
        if (type == "pHYs" && length >= 9) {
            const QByteArray data = readAt(device, pos + 8, 9);
            // Unit 1 is the metre; unit 0 gives only an aspect ratio.
            header->statesResolution = !data.isEmpty() && data.at(8) == 1
                                       && qFromBigEndian<quint32>(data.constData()) > 0;
            return;
        }
        pos += 12 + qint64(length);
    }
}

void readBmp(QIODevice *device, PictureHeader *header)
{
    const QByteArray info = readAt(device, 14, 4 + 24 + 4);
    // The old 12-byte header has no resolution.
    if (info.isEmpty() || qFromLittleEndian<quint32>(info.constData()) < 40)
        return;
    header->statesResolution = qFromLittleEndian<qint32>(info.constData() + 24) > 0;
}

void readTiff(QIODevice *device, PictureHeader *header, bool bigEndian)
{
    TiffStructure tiff(
        [device](qint64 offset, qint64 size) { return readAt(device, offset, size); }, bigEndian);
    bool hasResolution = false;
    int unit = unitInch; // when the tag is missing
    for (const TiffStructure::Entry &entry : tiff.firstDirectory()) {
        if (entry.tag == compressionTag) {
            header->compressed = entry.value != 1;
        } else if (entry.tag == resolutionUnitTag) {
            unit = int(entry.value);
        } else if (entry.tag == xResolutionTag && entry.type == rationalType) {
            TiffStructure::Rational resolution;
            hasResolution = tiff.rationalAt(entry.value, &resolution) && resolution.numerator > 0
                            && resolution.denominator > 0;
        }
    }
    // Unit 1 gives only an aspect ratio.
    header->statesResolution = hasResolution && unit != 1;
}

} // namespace

PictureHeader PictureHeader::read(QIODevice *device)
{
    PictureHeader header;
    const QByteArray magic = readAt(device, 0, 8);
    bool bigEndian = false;
    if (magic.startsWith("\xFF\xD8")) {
        header.format = "jpeg";
        readJpeg(device, &header);
    } else if (magic.startsWith("\x89PNG\r\n\x1A\n")) {
        header.format = "png";
        readPng(device, &header);
    } else if (magic.startsWith("BM")) {
        header.format = "bmp";
        readBmp(device, &header);
    } else if (tiffByteOrder(magic, &bigEndian)) {
        header.format = "tiff";
        readTiff(device, &header, bigEndian);
    }
    device->seek(0);
    return header;
}
