#ifndef EDITORTESTSUPPORT_H
#define EDITORTESTSUPPORT_H

#include <QEvent>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

class QGraphicsScene;

namespace EditorTest {

// Mouse events as a view hands them to its scene, in scene coordinates.
void sendMouse(QGraphicsScene *scene, QEvent::Type type, const QPointF &pos,
               Qt::MouseButton button = Qt::LeftButton);
// Press, two moves and release.
void drag(QGraphicsScene *scene, const QPointF &from, const QPointF &to);

// A picture with a pattern in every pixel, so that a change of any pixel shows.
QImage patternImage(const QSize &size);
// Writes a picture with the given dots per metre in the format the name's suffix selects,
// as the program writes its photos.
bool writePicture(const QString &path, int dotsPerMeter, const QSize &size = QSize(64, 48));

} // namespace EditorTest

#endif // EDITORTESTSUPPORT_H
