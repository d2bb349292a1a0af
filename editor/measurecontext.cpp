#include "measurecontext.h"

#include "editstyle.h"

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

QFont MeasureContext::font() const
{
    return measureStyle->font;
}

QPen MeasureContext::pen() const
{
    return measureStyle->pen;
}

double MeasureContext::toUnit(double pixels) const
{
    float scale = pixelsPerMeter;
    // An uncalibrated picture is measured at thirty times the pixels per metre it stores.
    if (magnification < 1.0)
        scale = float(scale * 30.0);
    switch (measureStyle->unit) {
    case UnitMM:
        return pixels * 1000.0 / scale;
    case UnitCM:
        return pixels * 100.0 / scale;
    case UnitPixel:
        return pixels;
    case UnitInch:
        return pixels / double(float(scale * 25.4 / 1000.0));
    default:
        return 0.0;
    }
}

QString MeasureContext::formatLength(double value) const
{
    return QString::number(value, 'f', 2) + QLatin1Char(' ') + unitNames.at(measureStyle->unit);
}
