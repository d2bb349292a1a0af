/*
 * Builds a JPEG byte by byte. Qt encodes a small image, and its JFIF header and compressed data
 * are split apart. A hand-made TIFF block with two directories then goes between them in an APP1
 * segment, followed by ICC and comment segments. While laying the block out, the constructor
 * records the absolute offset of each field. The readers (through get16 and get32) and put16/put32
 * then use those offsets, in the byte order chosen at construction, on any file with the same
 * layout.
 */
#include "exifpicture.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

namespace {

enum Type { TypeAscii = 2, TypeShort = 3, TypeRational = 5 };

// One directory entry. If data is four bytes or fewer it goes into the entry itself; otherwise it
// follows the directory and the entry holds its offset.
struct Entry
{
    quint16 tag;
    quint16 type;
    quint32 count;
    QByteArray data; // kept apart when longer than four bytes
};

// The length field counts its own two bytes, so a 6-byte payload gives FF, marker, 00 08 and then
// the payload; only payloads of up to 65533 bytes fit.
QByteArray segment(uchar marker, const QByteArray &payload)
{
    QByteArray bytes("\xFF");
    bytes.append(char(marker));
    bytes.append(char((payload.size() + 2) >> 8));
    bytes.append(char((payload.size() + 2) & 0xFF));
    return bytes + payload;
}

} // namespace

ExifPicture::ExifPicture(bool bigEndian, Rational resolution, int unit, bool withJfif)
    : bigEndian(bigEndian)
{
    QImage image(48, 32, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 60));
    // 3780 dots per metre is 96 dots per inch.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    QByteArray written;
    QBuffer buffer(&written);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    // Qt's writer begins with its JFIF header, 18 bytes after the start of the image.
    const int jfifEnd = 2 + 2 + 16;
    // jfif is taken after the two-byte start-of-image marker, so it can be appended after the
    // fresh one written below; imageData is everything after the APP0 segment.
    const QByteArray jfif = written.mid(2, jfifEnd - 2);
    const QByteArray imageData = written.mid(jfifEnd);

    // Writes value in size bytes (2 or 4) in the chosen order; for example, 8 with size 4,
    // little-endian, gives 08 00 00 00.
    const auto number = [bigEndian](quint32 value, int size) {
        QByteArray bytes(size, '\0');
        uchar *data = reinterpret_cast<uchar *>(bytes.data());
        if (size == 2)
            bigEndian ? qToBigEndian(quint16(value), data) : qToLittleEndian(quint16(value), data);
        else
            bigEndian ? qToBigEndian(value, data) : qToLittleEndian(value, data);
        return bytes;
    };
    const auto rational = [&number](Rational value) {
        return number(value.numerator, 4) + number(value.denominator, 4);
    };
    // A SHORT is padded to four bytes so that it fills the entry's value field and stays inline.
    const auto shortValue
        = [&number](quint16 value) { return number(value, 2) + QByteArray(2, 0); };

    // Tags are in ascending order, and XResolution and YResolution are the third and fourth
    // entries: x and y read firstValues at indexes 2 and 3. ResolutionUnit, when present, is index
    // 4, and Software goes last so these indexes hold.
    QList<Entry> first = {{0x010F, TypeAscii, 8, QByteArray("Testcam\0", 8)},
                          {0x0112, TypeShort, 1, shortValue(1)},
                          {0x011A, TypeRational, 1, rational(resolution)},
                          {0x011B, TypeRational, 1, rational(resolution)}};
    if (unit != 0)
        first.append({0x0128, TypeShort, 1, shortValue(quint16(unit))});
    first.append({0x0131, TypeAscii, 9, QByteArray("handmade\0", 9)});
    // The thumbnail has a resolution of its own (72/1 inches), which withoutResolution leaves in
    // place.
    const QList<Entry> thumbnail = {{0x011A, TypeRational, 1, rational({72, 1})},
                                    {0x011B, TypeRational, 1, rational({72, 1})},
                                    {0x0128, TypeShort, 1, shortValue(2)}};

    // Header, first directory and its data, then the thumbnail's directory and its data.
    QByteArray block = QByteArray(bigEndian ? "MM\0*" : "II*\0", 4) + number(8, 4);
    // Offsets, relative to the TIFF header, of each entry's value in the directory added last;
    // each call clears it, so the first directory's values are copied out before the thumbnail's
    // are added.
    QList<qint64> valueAt;
    // Appends one directory (a 2-byte count, 12 bytes per entry and a 4-byte link), then its
    // out-of-line data, and returns the offset of its link field.
    const auto addDirectory = [&](const QList<Entry> &entries, bool linked) {
        const qint64 start = block.size();
        // Out-of-line data starts right after the directory: with six entries at start 8, that is
        // 8 + 2 + 72 + 4 = 86.
        qint64 data = start + 2 + entries.size() * 12 + 4;
        QByteArray table = number(quint32(entries.size()), 2);
        QByteArray extra;
        valueAt.clear();
        for (const Entry &entry : entries) {
            table += number(entry.tag, 2) + number(entry.type, 2) + number(entry.count, 4);
            if (entry.data.size() <= 4) {
                // At this point table holds the count, tag, type and count, so this is the offset
                // of the entry's 4-byte value field.
                valueAt.append(start + table.size());
                table += entry.data;
            } else {
                valueAt.append(data + extra.size());
                table += number(quint32(data + extra.size()), 4);
                extra += entry.data;
                // Values are padded to even offsets: the 9-byte Software string takes 10 bytes.
                if (extra.size() % 2)
                    extra += '\0';
            }
        }
        const qint64 link = start + table.size();
        // A linked directory points just past its own extra data, which is where the next
        // directory will start; 0 ends the chain.
        table += number(linked ? quint32(data + extra.size()) : 0, 4);
        block += table + extra;
        return link;
    };
    const qint64 firstLink = addDirectory(first, true);
    const QList<qint64> firstValues = valueAt;
    addDirectory(thumbnail, false);

    bytes = "\xFF\xD8";
    if (withJfif) {
        // In the output, APP0 starts at 2; past its marker (2), length (2), "JFIF\0" (5) and
        // version (2) lies the units byte at 11. The 5 blanked bytes cover it and the two 2-byte
        // densities.
        jfifDensity = bytes.size() + 2 + 2 + 5 + 2;
        bytes += jfif;
    }
    exifSegment = bytes.size();
    // The TIFF header follows the segment's marker (2), length (2) and the "Exif\0\0" identifier
    // (6).
    tiff = exifSegment + 4 + 6;
    bytes += segment(0xE1, QByteArray("Exif\0\0", 6) + block);
    // The ICC segment's 14-byte identifier marks chunk 1 of 1, followed by 96 filler bytes.
    bytes += segment(0xE2, QByteArray("ICC_PROFILE\0\x01\x01", 14) + QByteArray(96, '\x5A'));
    bytes += segment(0xFE, "a comment that stays");
    bytes += imageData;

    firstDirectory = tiff + 8;
    // Skips the count and the first two 12-byte entries, landing on the third, XResolution.
    xEntry = firstDirectory + 2 + 2 * 12;
    thumbnailDirectoryLink = tiff + firstLink;
    x = tiff + firstValues.at(2);
    y = tiff + firstValues.at(3);
    // -1 marks a missing unit tag; unit() returns it as is, and withoutResolution skips it.
    unitField = unit != 0 ? tiff + firstValues.at(4) : -1;
}

// Reads at an absolute offset of file in this picture's byte order, so file must share this
// layout.
quint16 ExifPicture::get16(const QByteArray &file, qint64 offset) const
{
    const char *data = file.constData() + offset;
    return bigEndian ? qFromBigEndian<quint16>(data) : qFromLittleEndian<quint16>(data);
}

quint32 ExifPicture::get32(const QByteArray &file, qint64 offset) const
{
    const char *data = file.constData() + offset;
    return bigEndian ? qFromBigEndian<quint32>(data) : qFromLittleEndian<quint32>(data);
}

void ExifPicture::put16(qint64 offset, quint16 value)
{
    uchar *data = reinterpret_cast<uchar *>(bytes.data()) + offset;
    bigEndian ? qToBigEndian(value, data) : qToLittleEndian(value, data);
}

void ExifPicture::put32(qint64 offset, quint32 value)
{
    uchar *data = reinterpret_cast<uchar *>(bytes.data()) + offset;
    bigEndian ? qToBigEndian(value, data) : qToLittleEndian(value, data);
}

ExifPicture::Rational ExifPicture::xResolution(const QByteArray &file) const
{
    return {get32(file, x), get32(file, x + 4)};
}

ExifPicture::Rational ExifPicture::yResolution(const QByteArray &file) const
{
    return {get32(file, y), get32(file, y + 4)};
}

int ExifPicture::unit(const QByteArray &file) const
{
    return unitField < 0 ? -1 : get16(file, unitField);
}

// blank ignores offsets of -1 and ranges past the end, so files without JFIF or a unit tag still
// come out comparable.
QByteArray ExifPicture::withoutResolution(const QByteArray &file) const
{
    QByteArray blanked = file;
    const auto blank = [&blanked](qint64 offset, int size) {
        if (offset >= 0 && offset + size <= blanked.size())
            blanked.replace(int(offset), size, QByteArray(size, '\0'));
    };
    blank(x, 8);
    blank(y, 8);
    blank(unitField, 2);
    blank(jfifDensity, 5);
    return blanked;
}
