/*
 * Writes a dots-per-metre calibration back into a picture file. store() reads the whole file,
 * parses its header with PictureHeader, and hands a JPEG to storeInJpeg(), which patches density
 * bytes in place or inserts a JFIF segment. Any other picture goes to storeLosslessly(), which
 * decodes the image and encodes it again with the new resolution. Both end in replaceFile(), and
 * every failure passes through fail(), which keeps the reason for errorString().
 */
#include "calibrationwriter.h"

#include "filereplacement.h"
#include "pictureheader.h"
#include "picturereader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>

#include <cmath>
#include <utility>

namespace {

const uchar markerStart = 0xFF;
const uchar app0 = 0xE0;
const char jfifIdentifier[] = "JFIF"; // with its terminating zero
// Marker, length, identifier, version, units, densities and thumbnail size.
const int jfifSegmentSize = 2 + 2 + 5 + 2 + 1 + 4 + 2;
// Offset of the units byte from the segment's marker: 2 marker, 2 length, 5 identifier and 2
// version bytes come first, and the x and y densities follow at 12 and 14.
const int unitsOffset = 11;

// segment must be the offset of a JFIF APP0 marker in bytes, with the 16 bytes after it present;
// the densities are written big-endian, the JPEG byte order.
void writeDensity(QByteArray *bytes, int segment, const CalibrationWriter::JfifDensity &density)
{
    uchar *data = reinterpret_cast<uchar *>(bytes->data()) + segment;
    data[unitsOffset] = density.units;
    qToBigEndian<quint16>(density.x, data + unitsOffset + 1);
    qToBigEndian<quint16>(density.y, data + unitsOffset + 3);
}

QByteArray jfifSegment(const CalibrationWriter::JfifDensity &density)
{
    // Zero-filled, so the thumbnail width and height stay 0 and no thumbnail follows.
    QByteArray segment(jfifSegmentSize, '\0');
    uchar *data = reinterpret_cast<uchar *>(segment.data());
    data[0] = markerStart;
    data[1] = app0;
    // The length counts itself but not the marker: 16.
    qToBigEndian<quint16>(jfifSegmentSize - 2, data + 2);
    memcpy(data + 4, jfifIdentifier, 5);
    data[9] = 1; // version 1.01
    data[10] = 1;
    writeDensity(&segment, 0, density);
    return segment;
}

// Into the fields the Exif block has, in its byte order: the density of the JFIF header, in
// inches where the block has no unit of its own.
void writeExifDensity(QByteArray *bytes, const PictureHeader::ExifResolution &exif,
                      const CalibrationWriter::JfifDensity &density)
{
    // The width written follows the type of value: quint32 for the parts of a rational, quint16
    // for the unit.
    const auto put = [bytes, &exif](qint64 offset, auto value) {
        uchar *data = reinterpret_cast<uchar *>(bytes->data()) + offset;
        if (exif.bigEndian)
            qToBigEndian(value, data);
        else
            qToLittleEndian(value, data);
    };
    const bool inInches = density.units == 1 || exif.unit < 0;
    // Dots per centimetre in inches: times 2.54, that is 127 / 50.
    const bool converted = inInches && density.units != 1;
    // Example: 40 dots per centimetre become 5080/50, that is 101.6 dots per inch; 127 × 65535
    // still fits in 32 bits.
    const quint32 denominator = converted ? 50 : 1;
    for (const auto &[field, value] :
         {std::pair{exif.x, density.x}, std::pair{exif.y, density.y}}) {
        if (field < 0)
            continue;
        put(field, quint32(converted ? value * 127u : value));
        put(field + 4, denominator);
    }
    // The unit field takes 2 for inches and 3 for centimetres.
    if (exif.unit >= 0)
        put(exif.unit, quint16(inInches ? 2 : 3));
}

} // namespace

bool CalibrationWriter::densityFor(int dotsPerMeter, JfifDensity *density)
{
    if (dotsPerMeter <= 0)
        return false;
    // Example: 3937 dpm is 99.9998 dpi (error 0.0002) against 39.37 per cm (error 0.37 × 2.54 ≈
    // 0.94), so it becomes 100 dpi; 2000 dpm is 50.8 dpi (error 0.2) against exactly 20 per cm, so
    // it becomes 20 per cm. Ties go to centimetres.
    const double perInch = dotsPerMeter * 2.54 / 100.0;
    const double perCentimetre = dotsPerMeter / 100.0;
    // Both errors in dots per inch.
    const double inchError = std::abs(perInch - std::round(perInch));
    const double centimetreError = std::abs(perCentimetre - std::round(perCentimetre)) * 2.54;
    const bool inInches = inchError < centimetreError;
    // Centimetres round half up in integer arithmetic: 2050 dpm gives 21.
    const long value = inInches ? std::lround(perInch) : (long(dotsPerMeter) + 50) / 100;
    // A density of 0 reads as no density at all.
    if (value < 1 || value > 0xFFFF)
        return false;
    *density = {quint8(inInches ? 1 : 2), quint16(value), quint16(value)};
    return true;
}

CalibrationWriter::Result CalibrationWriter::store(const QString &path, int dotsPerMeter)
{
    // Cleared first, so errorString() describes only this call.
    error.clear();
    // Opened as the picture was read: the name may have become a pipe or a device since.
    QFile file;
    PictureReader::Picture refused;
    refused.status = PictureReader::open(path, &file);
    // Larger than any picture: not the photo any more.
    if (refused.status == PictureReader::Status::Ok && file.size() > PictureReader::maximumFileSize)
        refused.status = PictureReader::Status::Unreadable;
    if (refused.status != PictureReader::Status::Ok)
        return fail(PictureReader::message(refused, path));
    // The file is read whole and closed before the replacement is written.
    QByteArray bytes = file.readAll();
    file.close();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const PictureHeader header = PictureHeader::read(&buffer);
    buffer.close();
    // Only "jpeg" gets its bytes patched; storeLosslessly() refuses the formats it cannot write
    // again.
    if (header.format == "jpeg")
        return storeInJpeg(path, std::move(bytes), header, dotsPerMeter);
    return storeLosslessly(path, bytes, header, dotsPerMeter);
}

CalibrationWriter::Result CalibrationWriter::storeInJpeg(const QString &path, QByteArray bytes,
                                                         const PictureHeader &header,
                                                         int dotsPerMeter)
{
    JfifDensity density{};
    if (!densityFor(dotsPerMeter, &density))
        return fail(QCoreApplication::translate("CalibrationWriter",
                                                "%1 dots per metre do not fit into a JPEG header")
                        .arg(dotsPerMeter));
    // With the copy, an unchanged density ends as AlreadyHeld without rewriting the file.
    const QByteArray before = bytes;
    if (header.jfifSegment >= 0)
        writeDensity(&bytes, int(header.jfifSegment), density);
    // The Exif fields are written before any insertion, because an insertion shifts every later
    // byte away from the offsets held in header.
    writeExifDensity(&bytes, header.exif, density);
    // Other programs read the Exif block of a file without a JFIF header, and so does this one.
    if (header.jfifSegment < 0 && header.exif.x < 0)
        bytes.insert(2, jfifSegment(density));
    if (bytes == before)
        return AlreadyHeld;
    return replaceFile(path, bytes);
}

CalibrationWriter::Result CalibrationWriter::storeLosslessly(const QString &path,
                                                             const QByteArray &bytes,
                                                             const PictureHeader &header,
                                                             int dotsPerMeter)
{
    const QByteArray &format = header.format;
    if (format != "png" && format != "bmp" && format != "tiff")
        return fail(QCoreApplication::translate("CalibrationWriter",
                                                "this kind of picture cannot keep a calibration"));
    QBuffer source;
    source.setData(bytes);
    source.open(QIODevice::ReadOnly);
    // The image is decoded from the bytes already in memory, not from the file again.
    QImageReader reader(&source, format);
    QImage image = reader.read();
    if (image.isNull())
        return fail(reader.errorString());
    // Only a resolution that the header says the file states counts as already held; otherwise the
    // file is written again even when the decoded densities match.
    if (header.statesResolution && image.dotsPerMeterX() == dotsPerMeter
        && image.dotsPerMeterY() == dotsPerMeter)
        return AlreadyHeld;
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);

    QByteArray written;
    QBuffer buffer(&written);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // Qt's TIFF writer knows one lossless compression; a compressed picture keeps being one.
    if (header.compressed)
        writer.setCompression(1);
    if (!writer.write(image))
        return fail(writer.errorString());
    return replaceFile(path, written);
}

CalibrationWriter::Result CalibrationWriter::replaceFile(const QString &path,
                                                         const QByteArray &bytes)
{
    QString reason;
    if (!FileReplacement::write(path, bytes, &reason))
        return fail(reason);
    return Written;
}

CalibrationWriter::Result CalibrationWriter::fail(const QString &reason)
{
    error = reason;
    return Failed;
}
