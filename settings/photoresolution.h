#ifndef PHOTORESOLUTION_H
#define PHOTORESOLUTION_H

#include <QCoreApplication>
#include <QString>

// A photo carries its magnification in its resolution, and a JPEG header keeps that as a
// 16-bit number of dots per centimetre: more wraps round into a wrong calibration.
class PhotoResolution
{
    Q_DECLARE_TR_FUNCTIONS(PhotoResolution)

public:
    static constexpr double maxDotsPerMeter = 6553500.0;

    // Whether a photo can hold this many dots per metre.
    static bool holds(double dotsPerMeter);
    // The highest magnification, in two decimals, that a photo whose unmagnified resolution
    // is baseDotsPerMeter can hold.
    static double maxMagnification(double baseDotsPerMeter);
    // What the user is told when a magnification is refused for being higher than that.
    static QString tooHighMessage(double magnification, double highest);
};

#endif // PHOTORESOLUTION_H
