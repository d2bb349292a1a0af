#ifndef FRAMELABEL_H
#define FRAMELABEL_H

#include "mousedata.h"

#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <memory>

class QPainter;
class QWindow;
class ScreenPresenter;

// The live view: shows the camera picture with its aspect ratio kept (bars at
// the sides or at the top and bottom), an optional crossing through the
// picture's centre and the rectangle being dragged, and can turn into a
// full-screen window of its own. Mouse positions are taken in the picture's
// coordinates, at the size it is shown. The view is opaque: it paints its
// background itself, beside the picture only.
class FrameLabel : public QLabel
{
    Q_OBJECT

public:
    explicit FrameLabel(QWidget *parent);
    ~FrameLabel() override;

    void goFullScreen();
    void leaveFullScreen();

    // The camera frame shown, at full resolution: what a photo saves, and
    // what gives the picture its aspect ratio; with the same frame scaled to
    // pictureRect's size, ready to be drawn as it is (or null).
    void setFrame(const QImage &frame, const QImage &scaled);
    QImage frame() const;
    void clearFrame();
    // Where the picture lies in the label: the largest rectangle of the
    // frame's aspect ratio, centred; the whole label while there is no frame.
    QRect pictureRect() const;
    static QSize fittedSize(const QSize &frameSize, const QSize &area);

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
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPoint toPicture(const QPoint &labelPos) const;
    bool pictureIsOpaque() const;
    void paintBackground(const QRegion &region);
    bool presentDirectly(const QRect &picture);
    // The drag box, the crossing and the full-screen hint.
    void drawOverPicture(QPainter &painter, const QRect &picture);
    void drawFullScreenHint(QPainter &painter);

    QImage fullFrame;
    QImage scaledFrame;
    std::unique_ptr<ScreenPresenter> presenter;
    QPointer<QWindow> exposedWindow; // whose exposes repaint the picture
};

#endif // FRAMELABEL_H
