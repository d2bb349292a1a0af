#ifndef EXIFPICTURE_H
#define EXIFPICTURE_H

#include <QByteArray>
#include <QtGlobal>

// A JPEG as cameras write it, put together by hand: an Exif block whose first directory holds
// the resolution (XResolution, YResolution and, unless unit is 0, ResolutionUnit) among other
// tags, a thumbnail directory with a resolution of its own, an ICC profile and a comment, and a
// JFIF header only when asked for. It knows where it put every field, so that a test reads
// them back, or damages them, without parsing Exif.
class ExifPicture
{
public:
    struct Rational
    {
        quint32 numerator = 0;
        quint32 denominator = 0;
        bool operator==(const Rational &other) const
        {
            return numerator == other.numerator && denominator == other.denominator;
        }
    };

    // unit: 2 inches, 3 centimetres, 1 none, 0 no ResolutionUnit tag (inches).
    ExifPicture(bool bigEndian, Rational resolution, int unit, bool withJfif = false);

    QByteArray bytes;

    // The fields as the bytes of a file laid out like this one hold them.
    Rational xResolution(const QByteArray &file) const;
    Rational yResolution(const QByteArray &file) const;
    int unit(const QByteArray &file) const; // -1 without the tag
    // The file with what a calibration may change blanked out: the first directory's
    // resolution and unit, and the JFIF header's units and densities.
    QByteArray withoutResolution(const QByteArray &file) const;

    // Puts a 16- or 32-bit number at offset in the block's byte order.
    void put16(qint64 offset, quint16 value);
    void put32(qint64 offset, quint32 value);

    // Where things are in the file.
    qint64 exifSegment = -1; // its marker
    qint64 tiff = -1; // the block's TIFF header
    qint64 firstDirectory = -1; // its entry count
    qint64 xEntry = -1; // the XResolution entry
    qint64 thumbnailDirectoryLink = -1; // the first directory's link to the thumbnail's

private:
    quint16 get16(const QByteArray &file, qint64 offset) const;
    quint32 get32(const QByteArray &file, qint64 offset) const;

    bool bigEndian;
    qint64 x = -1;
    qint64 y = -1;
    qint64 unitField = -1;
    qint64 jfifDensity = -1;
};

#endif // EXIFPICTURE_H
