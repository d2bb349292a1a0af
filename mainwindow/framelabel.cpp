#include "framelabel.h"

#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

FrameLabel::FrameLabel(QWidget *parent)
    : QLabel(parent)
    , savedWindowFlags(windowFlags())
    , savedMinimumSize(minimumSize())
    , savedMaximumSize(maximumSize())
    , savedParent(parent)
{
    setAutoFillBackground(true);
    QPalette darkBackground = palette();
    darkBackground.setBrush(QPalette::All, backgroundRole(), QBrush(Qt::darkGray));
    setPalette(darkBackground);
}

FrameLabel::~FrameLabel() = default;

void FrameLabel::goFullScreen()
{
    savedWindowFlags = windowFlags();
    savedMinimumSize = minimumSize();
    savedMaximumSize = maximumSize();
    savedParent = parentWidget();

    setParent(nullptr);
    setWindowFlags(Qt::Window);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setScaledContents(true);
    showFullScreen();
}

void FrameLabel::leaveFullScreen()
{
    setWindowFlags(savedWindowFlags);
    setMinimumSize(savedMinimumSize);
    setMaximumSize(savedMaximumSize);
    setParent(savedParent);
    showNormal();
}

void FrameLabel::mousePressEvent(QMouseEvent *event)
{
    mouseCursorPos = event->pos();
    if (event->button() == Qt::LeftButton) {
        startPoint = event->pos();
        dragBox = QRect(startPoint, QSize(0, 0));
        drawBox = true;
    }
}

void FrameLabel::mouseMoveEvent(QMouseEvent *event)
{
    mouseCursorPos = event->pos();
    if (drawBox) {
        dragBox = QRect(startPoint.x(), startPoint.y(), mouseCursorPos.x() - startPoint.x(),
                        mouseCursorPos.y() - startPoint.y());
    }
    emit onMouseMoveEvent();
}

void FrameLabel::mouseReleaseEvent(QMouseEvent *event)
{
    mouseCursorPos = event->pos();
    if (event->button() == Qt::LeftButton) {
        if (!drawBox)
            return;
        drawBox = false;
        mouseData.selectionBox = dragBox;
        mouseData.leftButtonReleased = true;
        emit newMouseData(mouseData);
        mouseData.leftButtonReleased = false;
    } else if (event->button() == Qt::RightButton) {
        if (drawBox) {
            drawBox = false;
            return;
        }
        mouseData.rightButtonReleased = true;
        emit newMouseData(mouseData);
        mouseData.rightButtonReleased = false;
    }
}

void FrameLabel::mouseDoubleClickEvent(QMouseEvent *)
{
    emit onMouseDoubleClickE();
}

void FrameLabel::keyPressEvent(QKeyEvent *event)
{
    if (!parentWidget() && event->key() == Qt::Key_Escape)
        emit onExitFullScreen();
}

void FrameLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);

    QPainter painter(this);
    QPen bluePen(Qt::blue, 1);
    bluePen.setCosmetic(true);
    painter.setPen(bluePen);
    if (drawBox)
        painter.drawRect(dragBox);

    if (showCrossing) {
        const qreal w = width();
        const qreal h = height();
        painter.drawLine(QLineF(0.0, h / 2.0, w, h / 2.0));
        painter.drawLine(QLineF(w / 2.0, 0.0, w / 2.0, h));
    }

    if (windowState() & Qt::WindowFullScreen) {
        QFont hintFont = painter.font();
        hintFont.setPointSize(14);
        painter.setFont(hintFont);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(10, 20), tr("Press Esc to exit full-screen mode"));
    }
}
