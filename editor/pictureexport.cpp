#include "pictureexport.h"

#include "filereplacement.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImageWriter>
#include <QPainter>

QImage PictureExport::render(QGraphicsScene *scene)
{
    const QRectF area = scene->sceneRect();
    QImage image(int(area.width()), int(area.height()), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    // A picture with transparent parts would otherwise show whatever the memory held.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene->render(&painter, QRectF(), QRectF(), Qt::KeepAspectRatio);
    painter.end();
    return image;
}

bool PictureExport::save(const QImage &image, const QString &fileName, QString *error)
{
    if (image.isNull()) {
        *error = tr("There is no picture to save.");
        return false;
    }
    const QByteArray format = QFileInfo(fileName).suffix().toLower().toLatin1();
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format)) {
        *error = tr("The name does not end in the suffix of a picture format: use .jpg, .bmp, "
                    ".png or .tif.");
        return false;
    }
    // Made in memory and written in one go: the writers of some formats seek back and forth,
    // and a failed write on the way would not be told.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image)) {
        *error = writer.errorString();
        return false;
    }
    buffer.close();
    return FileReplacement::write(fileName, bytes, error);
}
