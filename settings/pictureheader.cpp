#include "pictureheader.h"

#include <QIODevice>
#include <QtEndian>

namespace {

const uchar markerStart = 0xFF;
const uchar app0 = 0xE0;
const uchar startOfScan = 0xDA;
const uchar endOfImage = 0xD9;
// Identifier, version, units, densities and thumbnail size after a segment's length.
const int jfifFieldsSize = 5 + 2 + 1 + 4 + 2;

QByteArray readAt(QIODevice *device, qint64 offset, qint64 size)
{
    if (offset < 0 || !device->seek(offset))
        return QByteArray();
    const QByteArray bytes = device->read(size);
    return bytes.size() == size ? bytes : QByteArray();
}

bool isStandalone(uchar marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

void readJpeg(QIODevice *device, PictureHeader *header)
{
    qint64 pos = 2;
    for (;;) {
        const QByteArray marker = readAt(device, pos, 2);
        if (marker.isEmpty() || uchar(marker.at(0)) != markerStart)
            return;
        const uchar kind = uchar(marker.at(1));
        if (kind == markerStart) {
            ++pos; // fill byte
            continue;
        }
        if (kind == startOfScan || kind == endOfImage)
            return;
        if (isStandalone(kind)) {
            pos += 2;
            continue;
        }
        const QByteArray lengthBytes = readAt(device, pos + 2, 2);
        if (lengthBytes.isEmpty())
            return;
        const int length = qFromBigEndian<quint16>(lengthBytes.constData());
        if (length < 2)
            return;
        if (kind == app0 && length >= 2 + jfifFieldsSize) {
            const QByteArray fields = readAt(device, pos + 4, jfifFieldsSize);
            if (fields.startsWith(QByteArray("JFIF\0", 5))) {
                // The reader takes the last one it meets; units 0 give only an aspect ratio.
                header->jfifSegment = pos;
                const uchar units = uchar(fields.at(7));
                header->statesResolution = (units == 1 || units == 2)
                                           && qFromBigEndian<quint16>(fields.constData() + 8) > 0;
            }
        }
        pos += 2 + length;
    }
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
    const auto u16 = [bigEndian](const char *data) {
        return bigEndian ? qFromBigEndian<quint16>(data) : qFromLittleEndian<quint16>(data);
    };
    const auto u32 = [bigEndian](const char *data) {
        return bigEndian ? qFromBigEndian<quint32>(data) : qFromLittleEndian<quint32>(data);
    };
    const QByteArray first = readAt(device, 4, 4);
    if (first.isEmpty())
        return;
    const qint64 directory = u32(first.constData());
    const QByteArray countBytes = readAt(device, directory, 2);
    if (countBytes.isEmpty())
        return;
    const int count = u16(countBytes.constData());
    const QByteArray entries = readAt(device, directory + 2, qint64(count) * 12);
    if (entries.isEmpty())
        return;
    bool hasResolution = false;
    int unit = 2; // inches, when the tag is missing
    for (int i = 0; i < count; ++i) {
        const char *entry = entries.constData() + i * 12;
        const int tag = u16(entry);
        const int type = u16(entry + 2);
        // A short value sits in the first two bytes of the value field.
        const quint32 shortValue = u16(entry + 8);
        const quint32 value = type == 3 ? shortValue : u32(entry + 8);
        if (tag == 259)
            header->compressed = value != 1;
        else if (tag == 296)
            unit = int(value);
        else if (tag == 282 && type == 5) {
            const QByteArray rational = readAt(device, value, 8);
            hasResolution = !rational.isEmpty() && u32(rational.constData()) > 0
                            && u32(rational.constData() + 4) > 0;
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
    if (magic.startsWith("\xFF\xD8")) {
        header.format = "jpeg";
        readJpeg(device, &header);
    } else if (magic.startsWith("\x89PNG\r\n\x1A\n")) {
        header.format = "png";
        readPng(device, &header);
    } else if (magic.startsWith("BM")) {
        header.format = "bmp";
        readBmp(device, &header);
    } else if (magic.startsWith("II*") || magic.startsWith(QByteArray("MM\0*", 4))) {
        header.format = "tiff";
        readTiff(device, &header, magic.startsWith("MM"));
    }
    device->seek(0);
    return header;
}
