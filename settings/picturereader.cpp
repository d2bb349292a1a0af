#include "picturereader.h"

#include "pictureheader.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isRegularFile(const struct stat &info)
{
    return S_ISREG(info.st_mode);
}

} // namespace

PictureReader::Status PictureReader::open(const QString &fileName, QFile *file)
{
    const QByteArray encodedName = QFile::encodeName(fileName);

    // Opening a pipe for reading waits for a writer, and a device may never
    // end: neither is opened at all.
    struct stat info;
    if (::stat(encodedName.constData(), &info) != 0)
        return Status::Unreadable;
    if (!isRegularFile(info))
        return Status::NotAFile;
    // Not blocking, and checked again, in case the name was replaced meanwhile.
    const int fd = ::open(encodedName.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Status::Unreadable;
    if (::fstat(fd, &info) != 0 || !isRegularFile(info)) {
        ::close(fd);
        return Status::NotAFile;
    }
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Status::Unreadable;
    }
    return Status::Ok;
}

PictureReader::Picture PictureReader::read(const QString &fileName, const QSize &bound)
{
    Picture picture;
    QFile file;
    const Status opened = open(fileName, &file);
    if (opened != Status::Ok) {
        picture.status = opened;
        return picture;
    }
    const PictureHeader header = PictureHeader::read(&file);
    picture.statesResolution = header.statesResolution;

    QImageReader reader(&file);
    picture.fullSize = reader.size();
    // Without a size from the header nothing bounds what decoding would take.
    if (!picture.fullSize.isValid())
        return picture;
    if (qint64(picture.fullSize.width()) * picture.fullSize.height() > maximumPixelCount) {
        picture.status = Status::TooLarge;
        return picture;
    }
    if (bound.isValid()
        && (picture.fullSize.width() > bound.width() || picture.fullSize.height() > bound.height()))
        reader.setScaledSize(
            picture.fullSize.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    picture.image = reader.read();
    if (picture.image.isNull())
        return picture;
    picture.status = Status::Ok;
    // Qt's JPEG reader sees only a JFIF header, where cameras write the resolution in Exif.
    if (!header.jfifStatesResolution && header.exif.dotsPerMeterX > 0) {
        picture.image.setDotsPerMeterX(header.exif.dotsPerMeterX);
        picture.image.setDotsPerMeterY(header.exif.dotsPerMeterY);
    }
    return picture;
}

QString PictureReader::message(const Picture &picture, const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    switch (picture.status) {
    case Status::Ok:
        return QString();
    case Status::NotAFile:
        return tr("%1 is not a picture file.").arg(name);
    case Status::Unreadable:
        return tr("%1 cannot be read as a picture.").arg(name);
    case Status::TooLarge:
        // In one call: a name holding "%2" must come out as it is.
        return tr("%1 is too large to show: %2*%3 pixels.")
            .arg(name, QString::number(picture.fullSize.width()),
                 QString::number(picture.fullSize.height()));
    }
    return QString();
}
