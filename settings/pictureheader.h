#ifndef PICTUREHEADER_H
#define PICTUREHEADER_H

#include <QByteArray>
#include <QtGlobal>

class QIODevice;

// What a picture file's header says about its resolution, read without decoding the picture.
// Qt's readers give a picture that states none the resolution of a new image, which would pass
// for a calibration; this tells the two apart.
struct PictureHeader
{
    // Where the first directory of a JPEG's Exif block keeps the resolution, as cameras write
    // it: offsets in the file, -1 for a field it does not have.
    struct ExifResolution
    {
        bool bigEndian = false;
        qint64 x = -1; // the XResolution rational
        qint64 y = -1; // the YResolution rational
        qint64 unit = -1; // the ResolutionUnit value; without it the unit is the inch
        // What the fields say, truncated as Qt's reader truncates a JFIF density; 0 for none.
        int dotsPerMeterX = 0;
        int dotsPerMeterY = 0;
    };

    // Reads from the start of the device and leaves it there again.
    static PictureHeader read(QIODevice *device);

    QByteArray format; // "jpeg", "png", "bmp", "tiff", or empty for any other
    // In any of the fields below.
    bool statesResolution = false;
    // A TIFF's pixels are compressed.
    bool compressed = false;
    // Offset of the JFIF segment the JPEG reader takes its density from (the last one before the
    // image data), -1 when there is none.
    qint64 jfifSegment = -1;
    // That segment states a resolution: the only field Qt's JPEG reader reads.
    bool jfifStatesResolution = false;
    ExifResolution exif;
};

#endif // PICTUREHEADER_H
