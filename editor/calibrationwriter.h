#ifndef CALIBRATIONWRITER_H
#define CALIBRATIONWRITER_H

#include <QByteArray>
#include <QString>

struct PictureHeader;

// Stores a picture's calibration, its dots per metre, in the picture file itself without
// touching its pixels: a JPEG gets the new density in every resolution field it has, those of
// its JFIF header and of its Exif block's first directory (a JFIF header when it has neither),
// and keeps every other byte; PNG, BMP and TIFF pictures are written again
// losslessly, a compressed TIFF compressed. The file is replaced through a temporary file, so a
// failed write leaves it whole, and it is read as the picture was: a regular file only.
class CalibrationWriter
{
public:
    enum Result { AlreadyHeld, Written, Failed };

    Result store(const QString &path, int dotsPerMeter);
    QString errorString() const { return error; }

    struct JfifDensity
    {
        quint8 units; // 1: dots per inch, 2: dots per centimetre
        quint16 x;
        quint16 y;
        bool operator==(const JfifDensity &other) const
        {
            return units == other.units && x == other.x && y == other.y;
        }
    };
    // The density a JFIF header holds for dotsPerMeter: whole dots per inch or whole dots per
    // centimetre, whichever is closer, as the photos are written. False when it does not fit.
    static bool densityFor(int dotsPerMeter, JfifDensity *density);

private:
    Result storeInJpeg(const QString &path, QByteArray bytes, const PictureHeader &header,
                       int dotsPerMeter);
    Result storeLosslessly(const QString &path, const QByteArray &bytes,
                           const PictureHeader &header, int dotsPerMeter);
    Result replaceFile(const QString &path, const QByteArray &bytes);
    Result fail(const QString &reason);

    QString error;
};

#endif // CALIBRATIONWRITER_H
