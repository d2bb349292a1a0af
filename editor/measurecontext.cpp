#include "measurecontext.h"

#include "calibrationwriter.h"
#include "editstyle.h"
#include "photoresolution.h"

#include <QCoreApplication>
#include <QtNumeric>

#include <algorithm>
#include <cmath>
#include <limits>

const std::array<QString, 6> unitNames = {QStringLiteral("mm"),
                                          QStringLiteral("cm"),
                                          QStringLiteral("pixel"),
                                          QStringLiteral("inch"),
                                          QString::fromLatin1("\xA1\xE3"),
                                          QString()};

namespace {

// The magnification in two decimals that a photo with these dots per metre was taken at. A JPEG
// holds whole dots per inch or centimetre, a few hundredths of a magnification off: the value
// whose photo reads back with these dots per metre is the one typed. Other pictures read back
// exactly, or were not taken at a typed value, and are taken to the nearest hundredth.
double typedMagnification(int base, int dotsPerMeter)
{
    const double hundredths = dotsPerMeter * 100.0 / base;
    long typed = std::lround(hundredths);
    if (dotsPerMeter > PhotoResolution::maxDotsPerMeter)
        return typed / 100.0;
    double distance = std::numeric_limits<double>::infinity();
    const long nearest = typed;
    for (long candidate = std::max(1L, nearest - 5); candidate <= nearest + 5; ++candidate) {
        CalibrationWriter::JfifDensity density{};
        // The box's text is read as a float before it multiplies.
        const float typedValue = float(candidate / 100.0);
        if (!CalibrationWriter::densityFor(
                int(PhotoResolution::photoDotsPerMeter(base, typedValue)), &density))
            continue;
        const int readBack
            = density.units == 1 ? int(100.0 * density.x / 2.54) : int(100 * density.x);
        if (readBack == dotsPerMeter && std::abs(candidate - hundredths) < distance) {
            typed = candidate;
            distance = std::abs(candidate - hundredths);
        }
    }
    return typed / 100.0;
}

} // namespace

MeasureContext::MeasureContext(EditStyle *measureStyle)
    : measureStyle(measureStyle)
{ }

float MeasureContext::screenDotsPerMeter() const
{
    return float(dpi * 1000 / 25.4);
}

void MeasureContext::setMagnification(double value)
{
    magnification = value;
    pixelsPerMeter = float(value * screenDotsPerMeter());
}

int MeasureContext::photoBaseDotsPerMeter() const
{
    return qRound(dpi * 100 / 2.54);
}

void MeasureContext::readResolution(int dotsPerMeter)
{
    if (dotsPerMeter <= 0) {
        magnification = 0.0;
        pixelsPerMeter = 0.0f;
        return;
    }
    // Over the whole dots per metre that the capture multiplied, below 1 as above: a photo
    // taken at 1 reads back as 1 and one taken at "None" as 0.5.
    const double read = dotsPerMeter / double(photoBaseDotsPerMeter());
    const double typed = typedMagnification(photoBaseDotsPerMeter(), dotsPerMeter);
    if (typed >= 1.0) {
        setMagnification(typed);
        return;
    }
    magnification = read;
    pixelsPerMeter = float(dotsPerMeter);
}

int MeasureContext::fileDotsPerMeter() const
{
    const double dots = magnification >= 1.0 ? photoBaseDotsPerMeter() * magnification + 0.5
                                             : std::trunc(double(pixelsPerMeter));
    if (!(dots >= 1.0 && dots <= double(std::numeric_limits<int>::max())))
        return 0;
    return int(dots);
}

QFont MeasureContext::font() const
{
    return measureStyle->font;
}

QPen MeasureContext::pen() const
{
    return measureStyle->pen;
}

float MeasureContext::scale() const
{
    // An uncalibrated picture is measured at thirty times the pixels per metre it stores.
    if (magnification < 1.0)
        return float(pixelsPerMeter * 30.0);
    return pixelsPerMeter;
}

bool MeasureContext::hasScale() const
{
    const float k = scale();
    return std::isfinite(k) && k > 0.0f;
}

double MeasureContext::toUnit(double pixels) const
{
    const int unit = measureStyle->unit;
    if (unit == UnitPixel)
        return pixels;
    if (!hasScale())
        return unit == UnitMM || unit == UnitCM || unit == UnitInch ? qQNaN() : 0.0;
    const float k = scale();
    double length = 0.0;
    switch (unit) {
    case UnitMM:
        length = pixels * 1000.0 / k;
        break;
    case UnitCM:
        length = pixels * 100.0 / k;
        break;
    case UnitInch:
        length = pixels / double(float(k * 25.4 / 1000.0));
        break;
    default:
        break;
    }
    return std::isfinite(length) ? length : qQNaN();
}

QString MeasureContext::formatLength(double value) const
{
    if (!std::isfinite(value))
        return QCoreApplication::translate("MeasureContext", "None");
    return QString::number(value, 'f', 2) + QLatin1Char(' ') + unitNames.at(measureStyle->unit);
}
