#include "photoresolution.h"

#include <QImage>

#include <cmath>
#include <limits>

double PhotoResolution::photoDotsPerMeter(double baseDotsPerMeter, float magnification)
{
    return baseDotsPerMeter * double(magnification) + 0.5;
}

bool PhotoResolution::holds(double dotsPerMeter)
{
    return dotsPerMeter <= maxDotsPerMeter;
}

double PhotoResolution::maxMagnification(double baseDotsPerMeter)
{
    // The base up to the next whole dot, so that the photo's rounding cannot pass the limit.
    const double base = std::ceil(baseDotsPerMeter);
    double hundredths = std::floor(maxDotsPerMeter / base * 100.0);
    // Magnifications are kept as floats, and a photo rounds its resolution up from half a dot:
    // the value offered must be held in that form too.
    while (hundredths > 0 && !holds(photoDotsPerMeter(base, float(hundredths / 100.0))))
        --hundredths;
    return hundredths / 100.0;
}

double PhotoResolution::highestMagnification()
{
    return maxMagnification(QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX());
}

QString PhotoResolution::tooHighMessage(double magnification, double highest)
{
    return tr("A magnification of %1 is more than a photo can hold; the highest is %2.")
        .arg(QString::number(magnification, 'f', 2), QString::number(highest, 'f', 2));
}

PhotoResolution::MagnificationCheck PhotoResolution::checkMagnification(double magnification)
{
    if (std::isnan(magnification))
        return MagnificationCheck::NotANumber;
    if (magnification < 1.0)
        return MagnificationCheck::Uncalibrated;
    if (std::isinf(magnification))
        return MagnificationCheck::NotANumber;
    // As the float it is typed and stored as: the highest value itself is taken. Past the
    // float's range it cannot even be stored.
    if (magnification > double(std::numeric_limits<float>::max())
        || float(magnification) > float(highestMagnification()))
        return MagnificationCheck::TooHigh;
    return MagnificationCheck::Usable;
}
