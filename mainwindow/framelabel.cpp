#include "framelabel.h"

#include "screenpresenter.h"

#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QStyle>
#include <QStyleOption>
#include <QWindow>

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
    // The view paints its background itself, and only beside the picture:
    // Qt would fill it under the whole picture on every frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    // Parent and flags in one step: flags set first, on a widget that is still
    // a window, leave its native window behind, unmapped, and the picture
    // would go on being painted there, unseen.
    setParent(savedParent, savedWindowFlags);
    setMinimumSize(savedMinimumSize);
    setMaximumSize(savedMaximumSize);
    showNormal();
}

void FrameLabel::setFrame(const QImage &frame, const QImage &scaled)
{
    const QRect before = pictureRect();
    fullFrame = frame;
    scaledFrame = scaled;
    // While the picture keeps its place only it is painted again, not the
    // bars. Painted at once: a frame comes once per wake-up of the GUI
    // thread, and a posted update would cost that thread another turn of its
    // event loop.
    const QRect after = pictureRect();
    if (after == before && presentDirectly(after))
        return;
    repaint(after == before ? after : rect());
}

// The picture, with what is drawn over it, goes straight to the screen; Qt's
// backing store would first wait for the X server. Whatever else repaints the
// view later paints the same frame.
bool FrameLabel::presentDirectly(const QRect &picture)
{
    if (scaledFrame.isNull() || scaledFrame.size() != picture.size()
        || scaledFrame.hasAlphaChannel() || !isVisible() || !updatesEnabled() || !text().isEmpty()
        || devicePixelRatioF() != 1.0)
        return false;
    const QWidget *top = window();
    QWindow *handle = top->windowHandle();
    if (!handle || !handle->isExposed())
        return false;
    if (!presenter)
        presenter = std::make_unique<ScreenPresenter>();
    if (!presenter->isUsable())
        return false;
    // Not under the widgets over the view (a notice, a preview) nor where it is hidden.
    QRegion shown = visibleRegion() & picture;
    for (const QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            shown -= child->geometry();
    }
    if (shown.isEmpty())
        return true;
    QImage *image = presenter->nextImage(picture.size());
    if (!image)
        return false;
    {
        QPainter painter(image);
        painter.setFont(font());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, scaledFrame);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.translate(-picture.topLeft());
        drawOverPicture(painter, picture);
    }
    const QPoint offset = mapTo(top, QPoint(0, 0));
    if (!presenter->put(top->winId(), offset + picture.topLeft(), shown.translated(offset)))
        return false;
    // Qt's backing store still holds the frame it last painted, which an
    // expose would show again: the view is painted anew then.
    if (exposedWindow != handle) {
        if (exposedWindow)
            exposedWindow->removeEventFilter(this);
        exposedWindow = handle;
        handle->installEventFilter(this);
    }
    return true;
}

bool FrameLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == exposedWindow && event->type() == QEvent::Expose)
        update(pictureRect());
    return QLabel::eventFilter(watched, event);
}

QImage FrameLabel::frame() const
{
    return fullFrame;
}

void FrameLabel::clearFrame()
{
    fullFrame = QImage();
    scaledFrame = QImage();
    update();
}

QSize FrameLabel::fittedSize(const QSize &frameSize, const QSize &area)
{
    if (frameSize.isEmpty() || area.isEmpty())
        return area;
    return frameSize.scaled(area, Qt::KeepAspectRatio);
}

QRect FrameLabel::pictureRect() const
{
    const QSize frameSize = !fullFrame.isNull() ? fullFrame.size() : scaledFrame.size();
    const QSize fitted = fittedSize(frameSize, size());
    return QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

bool FrameLabel::pictureIsOpaque() const
{
    const QImage &shown = scaledFrame.isNull() ? fullFrame : scaledFrame;
    return !shown.isNull() && !shown.hasAlphaChannel();
}

// Paints the background as Qt paints that of a widget (the palette's
// background, then a style sheet's background and border), in region only.
void FrameLabel::paintBackground(const QRegion &region)
{
    if (region.isEmpty())
        return;
    QPainter painter(this);
    const QBrush background = palette().brush(backgroundRole());
    for (const QRect &part : region) {
        // What a background lets through is the window's colour.
        if (!background.isOpaque())
            painter.fillRect(part, palette().brush(QPalette::Window));
        painter.fillRect(part, background);
    }
    if (testAttribute(Qt::WA_StyledBackground)) {
        painter.setClipRegion(region);
        QStyleOption option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    }
}

QPoint FrameLabel::toPicture(const QPoint &labelPos) const
{
    // Positions over the bars are taken to the picture's nearest edge.
    const QRect picture = pictureRect();
    const QPoint pos = labelPos - picture.topLeft();
    return QPoint(qBound(0, pos.x(), qMax(0, picture.width() - 1)),
                  qBound(0, pos.y(), qMax(0, picture.height() - 1)));
}

void FrameLabel::mousePressEvent(QMouseEvent *event)
{
    mouseCursorPos = toPicture(event->pos());
    if (event->button() == Qt::LeftButton) {
        startPoint = mouseCursorPos;
        dragBox = QRect(startPoint, QSize(0, 0));
        drawBox = true;
    }
}

void FrameLabel::mouseMoveEvent(QMouseEvent *event)
{
    mouseCursorPos = toPicture(event->pos());
    if (drawBox) {
        dragBox = QRect(startPoint.x(), startPoint.y(), mouseCursorPos.x() - startPoint.x(),
                        mouseCursorPos.y() - startPoint.y());
    }
    emit onMouseMoveEvent();
}

void FrameLabel::mouseReleaseEvent(QMouseEvent *event)
{
    mouseCursorPos = toPicture(event->pos());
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
    const QRect picture = pictureRect();
    // The picture covers its rectangle: under it nothing else would show.
    paintBackground(pictureIsOpaque() ? event->region() - picture : event->region());
    QLabel::paintEvent(event);

    QPainter painter(this);
    if (!scaledFrame.isNull() && scaledFrame.size() == picture.size()) {
        painter.drawImage(picture.topLeft(), scaledFrame);
    } else if (!scaledFrame.isNull() || !fullFrame.isNull()) {
        // Only until a frame scaled to the new size arrives.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(picture, scaledFrame.isNull() ? fullFrame : scaledFrame);
    }

    drawOverPicture(painter, picture);
}

void FrameLabel::drawOverPicture(QPainter &painter, const QRect &picture)
{
    QPen bluePen(Qt::blue, 1);
    bluePen.setCosmetic(true);
    painter.setPen(bluePen);
    if (drawBox)
        painter.drawRect(dragBox.translated(picture.topLeft()));

    if (showCrossing) {
        const qreal x = picture.x();
        const qreal y = picture.y();
        const qreal w = picture.width();
        const qreal h = picture.height();
        painter.drawLine(QLineF(x, y + h / 2.0, x + w, y + h / 2.0));
        painter.drawLine(QLineF(x + w / 2.0, y, x + w / 2.0, y + h));
    }

    if (windowState() & Qt::WindowFullScreen)
        drawFullScreenHint(painter);
}

void FrameLabel::drawFullScreenHint(QPainter &painter)
{
    QFont hintFont = painter.font();
    hintFont.setPointSize(14);
    painter.setFont(hintFont);
    const QString hint = tr("Press Esc to exit full-screen mode");
    const QPointF baseline(10, 20);

    // A light outline under the black text keeps it readable on a dark picture.
    QPainterPath outline;
    outline.addText(baseline, hintFont, hint);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(
        outline, QPen(QColor(255, 255, 255, 220), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.restore();

    painter.setPen(Qt::black);
    painter.drawText(baseline, hint);
}
