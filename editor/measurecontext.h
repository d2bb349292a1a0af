#ifndef MEASURECONTEXT_H
#define MEASURECONTEXT_H

#include <QFont>
#include <QPen>
#include <QString>

#include <array>

struct EditStyle;

enum MeasureUnit { UnitMM = 0, UnitCM = 1, UnitPixel = 2, UnitInch = 3 };

// Indexed by MeasureUnit. No unit selects the two entries past the units; the fifth is a
// degree sign in GB2312 read as Latin-1, kept for the table's readers that index it.
extern const std::array<QString, 6> unitNames;

// What turns a length in picture pixels into a length on the object: the picture's
// magnification and the screen resolution it was taken at, and the unit of the measure style.
struct MeasureContext
{
    // What the editor gives a picture whose calibration is taken away: below 1, not calibrated.
    static constexpr double noCalibration = 0.9;

    explicit MeasureContext(EditStyle *measureStyle);

    // Dots per metre of the screen: the scale of a picture at magnification 1.
    float screenDotsPerMeter() const;
    // Takes a new magnification; the pixels per metre follow from it.
    void setMagnification(double value);
    // Dots per metre of a new picture on this screen, as whole dots: what a photo multiplies by
    // its capture magnification.
    int photoBaseDotsPerMeter() const;
    // Takes the dots per metre a picture file holds (0: it holds none, so that the picture has
    // no scale until it is calibrated). A magnification of 1 or more is taken in two decimals,
    // as it was typed, so that the file's coarser precision does not change it.
    void readResolution(int dotsPerMeter);
    // The dots per metre that keep this magnification in a picture file: those of a photo taken
    // at it, or the whole pixels per metre of a picture that is not calibrated.
    int fileDotsPerMeter() const;

    QFont font() const;
    QPen pen() const;
    // Pixels per metre of the object that lengths are converted with.
    float scale() const;
    // Whether the picture gives a scale to measure with: an unreadable picture, or one with an
    // absurd resolution, does not; its lengths are then known only in pixels.
    bool hasScale() const;
    // The length in the measure style's unit; not a number when that unit needs a scale the
    // picture does not give.
    double toUnit(double pixels) const;
    // With two decimals and the unit's name; "None" for a length that is not known.
    QString formatLength(double value) const;

    // 3780 dots per metre read at 96 dpi.
    double magnification = 1.0001249923696518;
    int dpi = 96;
    float pixelsPerMeter = 3780.0f;
    int pictureWidth = 0;
    int pictureHeight = 0;
    EditStyle *measureStyle;
};

#endif // MEASURECONTEXT_H
