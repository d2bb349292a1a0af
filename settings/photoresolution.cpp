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
