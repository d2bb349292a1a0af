#include "editortestsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace EditorTest {

void sendMouse(QGraphicsScene *scene, QEvent::Type type, const QPointF &pos, Qt::MouseButton button)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(pos);
    event.setButton(button);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : button);
    QApplication::sendEvent(scene, &event);
}

void drag(QGraphicsScene *scene, const QPointF &from, const QPointF &to)
{
    sendMouse(scene, QEvent::GraphicsSceneMousePress, from);
    sendMouse(scene, QEvent::GraphicsSceneMouseMove, (from + to) / 2);
    sendMouse(scene, QEvent::GraphicsSceneMouseMove, to);
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, to);
}

QImage patternImage(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) & 0xFF, (y * 13) & 0xFF, ((x + y) * 5) & 0xFF));
    }
    return image;
}

bool writePicture(const QString &path, int dotsPerMeter, const QSize &size)
{
    QImage image = patternImage(size);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image.save(path);
}

ModalAnswerer::ModalAnswerer(std::function<void(QWidget *)> answer)
    : answer(std::move(answer))
{
    connect(&timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    timer.start(10);
}

void ModalAnswerer::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible())
        answer(modal);
}

MessageBoxAnswerer::MessageBoxAnswerer(QMessageBox::StandardButton reply)
    : ModalAnswerer([this, reply](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        texts.append(box->text());
        buttons.append(box->standardButtons());
        if (QAbstractButton *button = box->button(reply))
            button->click();
        else
            box->reject();
    })
{ }

} // namespace EditorTest
