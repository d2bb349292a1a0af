#ifndef FRAMELABEL_H
#define FRAMELABEL_H

#include "mousedata.h"

#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QSize>

// The live view: shows the camera picture with an optional centre crossing and the
// rectangle being dragged, and can turn into a full-screen window of its own.
class FrameLabel : public QLabel
{
    Q_OBJECT

public:
    explicit FrameLabel(QWidget *parent);
    ~FrameLabel() override;

    void goFullScreen();
    void leaveFullScreen();

    MouseData mouseData;
    QPoint startPoint;
    QPoint mouseCursorPos;
    bool drawBox = false;
    bool showCrossing = false;
    QRect dragBox;
    Qt::WindowFlags savedWindowFlags;
    QSize savedMinimumSize;
    QSize savedMaximumSize;
    QWidget *savedParent = nullptr;

signals:
    void newMouseData(MouseData mouseData);
    void onMouseMoveEvent();
    void onMouseDoubleClickE();
    void onExitFullScreen();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

#endif // FRAMELABEL_H
