#ifndef PICTUREREADER_H
#define PICTUREREADER_H

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QMetaType>
#include <QSize>
#include <QString>

// Reads a picture file without trusting it: only a regular file is opened, so
// a pipe or a device never blocks the reader; a picture whose header claims
// more than maximumPixelCount pixels is refused before anything is decoded;
// and a picture larger than the size it is shown at is decoded at that size.
class PictureReader
{
    Q_DECLARE_TR_FUNCTIONS(PictureReader)

public:
    // 8192 x 8192, a quarter of a gigabyte decoded: more than ten times the
    // camera's largest frame, and far below what would stall the program.
    static constexpr qint64 maximumPixelCount = qint64(8192) * 8192;
    // Such a picture at eight bytes a pixel, uncompressed: no picture file is larger.
    static constexpr qint64 maximumFileSize = maximumPixelCount * 8;

    enum class Status { Ok, NotAFile, Unreadable, TooLarge };

    struct Picture
    {
        Status status = Status::Unreadable;
        QImage image; // null unless the status is Ok
        QSize fullSize; // as the file's header gives it; invalid when unknown
        // Whether the file holds its resolution (a JPEG's in its JFIF header or, failing that,
        // its Exif block); without it the image has Qt's invented one.
        bool statesResolution = false;
    };

    // Opens the file for reading when it is a regular file, without ever blocking on it: Ok,
    // NotAFile, or Unreadable.
    static Status open(const QString &fileName, QFile *file);

    // A picture larger than bound is decoded scaled down to fit it, keeping
    // its aspect ratio; an invalid bound decodes it at its own size.
    static Picture read(const QString &fileName, const QSize &bound = QSize());

    // Why the picture could not be read, for the user; empty when it was.
    static QString message(const Picture &picture, const QString &fileName);
};

Q_DECLARE_METATYPE(PictureReader::Picture)

#endif // PICTUREREADER_H
