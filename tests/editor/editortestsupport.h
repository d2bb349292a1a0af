#ifndef EDITORTESTSUPPORT_H
#define EDITORTESTSUPPORT_H

#include <QEvent>
#include <QImage>
#include <QMessageBox>
#include <QObject>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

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

// Hands every modal dialog that comes up while it lives to answer, which must close it.
class ModalAnswerer : public QObject
{
public:
    explicit ModalAnswerer(std::function<void(QWidget *)> answer);

private:
    void poll();
    std::function<void(QWidget *)> answer;
    QTimer timer;
};

// Answers every modal message box with the chosen button (or rejects it when it has none), and
// keeps the texts and buttons of the boxes.
class MessageBoxAnswerer : public ModalAnswerer
{
public:
    explicit MessageBoxAnswerer(QMessageBox::StandardButton reply = QMessageBox::Ok);

    QStringList texts;
    QList<QMessageBox::StandardButtons> buttons;
};

} // namespace EditorTest

#endif // EDITORTESTSUPPORT_H
