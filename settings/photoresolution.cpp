#include "photoresolution.h"

#include <cmath>

bool PhotoResolution::holds(double dotsPerMeter)
{
    return dotsPerMeter <= maxDotsPerMeter;
}

double PhotoResolution::maxMagnification(double baseDotsPerMeter)
{
    // The base up to the next whole dot, so that the photo's rounding cannot pass the limit.
    return std::floor(maxDotsPerMeter / std::ceil(baseDotsPerMeter) * 100.0) / 100.0;
}

QString PhotoResolution::tooHighMessage(double magnification, double highest)
{
    return tr("A magnification of %1 is more than a photo can hold; the highest is %2.")
        .arg(QString::number(magnification, 'f', 2), QString::number(highest, 'f', 2));
}
