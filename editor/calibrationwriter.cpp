#include "calibrationwriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QtEndian>

#include <cmath>
#include <optional>

namespace {

const uchar markerStart = 0xFF;
const uchar startOfImage = 0xD8;
const uchar app0 = 0xE0;
const uchar startOfScan = 0xDA;
const uchar endOfImage = 0xD9;
const char jfifIdentifier[] = "JFIF"; // with its terminating zero
// Marker, length, identifier, version, units, densities and thumbnail size.
const int jfifSegmentSize = 2 + 2 + 5 + 2 + 1 + 4 + 2;
const int unitsOffset = 11;

bool isStandalone(uchar marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// Offset of the JFIF segment's marker, searched among the segments before the image data.
std::optional<int> findJfifSegment(const QByteArray &bytes)
{
    int pos = 2;
    while (pos + 4 <= bytes.size()) {
        if (uchar(bytes.at(pos)) != markerStart)
            return std::nullopt;
        const uchar marker = uchar(bytes.at(pos + 1));
        if (marker == markerStart) {
            ++pos; // fill byte
            continue;
        }
        if (marker == startOfScan || marker == endOfImage)
            return std::nullopt;
        if (isStandalone(marker)) {
            pos += 2;
            continue;
        }
        const int length = qFromBigEndian<quint16>(bytes.constData() + pos + 2);
        if (length < 2 || pos + 2 + length > bytes.size())
            return std::nullopt;
        if (marker == app0 && length >= jfifSegmentSize - 2
            && bytes.mid(pos + 4, 5) == QByteArray(jfifIdentifier, 5))
            return pos;
        pos += 2 + length;
    }
    return std::nullopt;
}

void writeDensity(QByteArray *bytes, int segment, const CalibrationWriter::JfifDensity &density)
{
    uchar *data = reinterpret_cast<uchar *>(bytes->data()) + segment;
    data[unitsOffset] = density.units;
    qToBigEndian<quint16>(density.x, data + unitsOffset + 1);
    qToBigEndian<quint16>(density.y, data + unitsOffset + 3);
}

QByteArray jfifSegment(const CalibrationWriter::JfifDensity &density)
{
    QByteArray segment(jfifSegmentSize, '\0');
    uchar *data = reinterpret_cast<uchar *>(segment.data());
    data[0] = markerStart;
    data[1] = app0;
    qToBigEndian<quint16>(jfifSegmentSize - 2, data + 2);
    memcpy(data + 4, jfifIdentifier, 5);
    data[9] = 1; // version 1.01
    data[10] = 1;
    writeDensity(&segment, 0, density);
    return segment;
}

CalibrationWriter::JfifDensity readDensity(const QByteArray &bytes, int segment)
{
    const uchar *data = reinterpret_cast<const uchar *>(bytes.constData()) + segment;
    return {data[unitsOffset], qFromBigEndian<quint16>(data + unitsOffset + 1),
            qFromBigEndian<quint16>(data + unitsOffset + 3)};
}

} // namespace

bool CalibrationWriter::densityFor(int dotsPerMeter, JfifDensity *density)
{
    if (dotsPerMeter <= 0)
        return false;
    const double perInch = dotsPerMeter * 2.54 / 100.0;
    const double perCentimetre = dotsPerMeter / 100.0;
    // Both errors in dots per inch.
    const double inchError = std::abs(perInch - std::round(perInch));
    const double centimetreError = std::abs(perCentimetre - std::round(perCentimetre)) * 2.54;
    const bool inInches = inchError < centimetreError;
    const long value = inInches ? std::lround(perInch) : (long(dotsPerMeter) + 50) / 100;
    // A density of 0 reads as no density at all.
    if (value < 1 || value > 0xFFFF)
        return false;
    *density = {quint8(inInches ? 1 : 2), quint16(value), quint16(value)};
    return true;
}

CalibrationWriter::Result CalibrationWriter::store(const QString &path, int dotsPerMeter)
{
    error.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    QByteArray bytes = file.readAll();
    file.close();
    if (bytes.size() >= 2 && uchar(bytes.at(0)) == markerStart
        && uchar(bytes.at(1)) == startOfImage)
        return storeInJpeg(path, std::move(bytes), dotsPerMeter);
    return storeLosslessly(path, dotsPerMeter);
}

CalibrationWriter::Result CalibrationWriter::storeInJpeg(const QString &path, QByteArray bytes,
                                                         int dotsPerMeter)
{
    JfifDensity density{};
    if (!densityFor(dotsPerMeter, &density))
        return fail(QCoreApplication::translate("CalibrationWriter",
                                                "%1 dots per metre do not fit into a JPEG header")
                        .arg(dotsPerMeter));
    const std::optional<int> segment = findJfifSegment(bytes);
    if (segment) {
        if (readDensity(bytes, *segment) == density)
            return AlreadyHeld;
        writeDensity(&bytes, *segment, density);
    } else {
        // Right after the start of the image, where the JFIF header belongs.
        bytes.insert(2, jfifSegment(density));
    }
    return replaceFile(path, bytes);
}

CalibrationWriter::Result CalibrationWriter::storeLosslessly(const QString &path, int dotsPerMeter)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format != "png" && format != "bmp" && format != "tiff")
        return fail(QCoreApplication::translate("CalibrationWriter",
                                                "this kind of picture cannot keep a calibration"));
    QImage image = reader.read();
    if (image.isNull())
        return fail(reader.errorString());
    if (image.dotsPerMeterX() == dotsPerMeter && image.dotsPerMeterY() == dotsPerMeter)
        return AlreadyHeld;
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        return fail(writer.errorString());
    return replaceFile(path, bytes);
}

CalibrationWriter::Result CalibrationWriter::replaceFile(const QString &path,
                                                         const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // A failed flush must be caught here: the save file would rename a short file over the
    // picture otherwise.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(reason);
    }
    if (!file.commit())
        return fail(file.errorString());
    return Written;
}

CalibrationWriter::Result CalibrationWriter::fail(const QString &reason)
{
    error = reason;
    return Failed;
}
