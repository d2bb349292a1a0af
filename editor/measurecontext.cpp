#include "measurecontext.h"

#include "editstyle.h"

#include <QCoreApplication>
#include <QtNumeric>

#include <cmath>
#include <limits>

const std::array<QString, 6> unitNames = {QStringLiteral("mm"),
                                          QStringLiteral("cm"),
                                          QStringLiteral("pixel"),
                                          QStringLiteral("inch"),
                                          QString::fromLatin1("\xA1\xE3"),
                                          QString()};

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
    const double read = dotsPerMeter / double(photoBaseDotsPerMeter());
    const double typed = std::round(read * 100.0) / 100.0;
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
