/*
 * Draws a repeatable test picture: a diagonal two-colour gradient over the whole frame, then 400
 * ellipses whose hue, centre and radii (10 to 120) come from a generator seeded with seed.
 */
#include "benchphoto.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

QImage cameraLikePhoto(quint32 seed)
{
    QImage image(2592, 1944, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 2592, 1944);
    gradient.setColorAt(0, QColor(40, 60, 90));
    gradient.setColorAt(1, QColor(210, 190, 120));
    painter.fillRect(image.rect(), gradient);
    QRandomGenerator random(seed);
    for (int i = 0; i < 400; ++i) {
        painter.setBrush(QColor::fromHsv(int(random.bounded(360)), 120, 200));
        painter.drawEllipse(QPointF(random.bounded(2592.0), random.bounded(1944.0)),
                            10.0 + random.bounded(110.0), 10.0 + random.bounded(110.0));
    }
    // Painting is ended before the image is returned.
    painter.end();
    return image;
}
