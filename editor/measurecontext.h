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
    explicit MeasureContext(EditStyle *measureStyle);

    // Dots per metre of the screen: the scale of a picture at magnification 1.
    float screenDotsPerMeter() const;
    // Takes a new magnification; the pixels per metre follow from it.
    void setMagnification(double value);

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
