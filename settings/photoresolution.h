#ifndef PHOTORESOLUTION_H
#define PHOTORESOLUTION_H

#include <QCoreApplication>
#include <QString>

// A photo carries its magnification in its resolution, and a JPEG header keeps that as a
// 16-bit number of dots per inch or per centimetre. Qt's writer takes whichever unit comes
// closer, so past 65535 dots per inch it may choose inches and wrap round into a wrong
// calibration, although centimetres would still hold the value.
class PhotoResolution
{
    Q_DECLARE_TR_FUNCTIONS(PhotoResolution)

public:
    // 65535 dots per inch, to the whole dot per metre below.
    static constexpr double maxDotsPerMeter = 2580118.0;

    // The dots per metre of a photo taken at this magnification from a picture of
    // baseDotsPerMeter, rounded as the photo's writer rounds it.
    static double photoDotsPerMeter(double baseDotsPerMeter, float magnification);
    // Whether a photo can hold this many dots per metre.
    static bool holds(double dotsPerMeter);
    // The highest magnification, in two decimals, that a photo whose unmagnified resolution
    // is baseDotsPerMeter can hold.
    static double maxMagnification(double baseDotsPerMeter);
    // The highest magnification offered anywhere: that of a photo of a live picture, whose
    // resolution is that of every new picture on this screen.
    static double highestMagnification();
    // What the user is told when a magnification is refused for being higher than that.
    static QString tooHighMessage(double magnification, double highest);

    // What a magnification is worth to a photo. Below 1 (minus infinity too) it stands for no
    // calibration; not a number and infinity are none at all; above the highest magnification,
    // compared as the float a magnification is kept as, no photo can hold it.
    enum class MagnificationCheck { Usable, Uncalibrated, NotANumber, TooHigh };
    static MagnificationCheck checkMagnification(double magnification);
};

#endif // PHOTORESOLUTION_H
