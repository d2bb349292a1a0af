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
    // Reads from the start of the device and leaves it there again.
    static PictureHeader read(QIODevice *device);

    QByteArray format; // "jpeg", "png", "bmp", "tiff", or empty for any other
    bool statesResolution = false;
    // A TIFF's pixels are compressed.
    bool compressed = false;
    // Offset of the JFIF segment the JPEG reader takes its density from (the last one before the
    // image data), -1 when there is none.
    qint64 jfifSegment = -1;
};

#endif // PICTUREHEADER_H
