#include "pictureexport.h"

#include <QFileInfo>
#include <QGraphicsScene>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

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
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    QImageWriter writer(&file, format);
    if (!writer.write(image)) {
        *error = writer.errorString();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
