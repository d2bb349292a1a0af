#include "measureangle.h"

#include "diagramscene.h"
#include "editstyle.h"
#include "measureitemtext.h"

#include <QPainter>
#include <QTransform>

namespace {

// The arc's radius as a part of the first arm.
const qreal arcShare = 0.25;
// Below half the last shown decimal.
const qreal fullTurnTolerance = 0.005;
// Begins at the vertex, along and under the first arm.
const int textFlags = Qt::AlignLeft | Qt::AlignBottom | Qt::TextDontClip;

QTransform aboutVertex(const QLineF &arm)
{
    const QPointF vertex = arm.p1();
    return QTransform::fromTranslate(vertex.x(), vertex.y())
        .rotate(-arm.angle())
        .translate(-vertex.x(), -vertex.y());
}

QRectF square(const QPointF &centre, qreal radius)
{
    return QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
}

} // namespace

MeasureAngle::MeasureAngle(const DiagramScene *scene)
{
    const MeasureContext *measure = scene->measureContext();
    pen = measure->pen();
    font = measure->font();
    textColor = measure->measureStyle->textColor;
}

void MeasureAngle::setLines(const QPointF &vertex, const QPointF &a, const QPointF &b)
{
    prepareGeometryChange();
    arm1 = QLineF(vertex, a);
    arm2 = QLineF(vertex, b);
    update();
}

QRectF MeasureAngle::boundingRect() const
{
    const qreal height = MeasureItemText::size(font, QStringLiteral("R= 360 0C")).height();
    const QRectF text(arm1.x1(), arm1.y1(), arm1.length(), height + 4);
    const QRectF bounds = aboutVertex(arm1)
                              .mapRect(text)
                              .united(QRectF(arm1.p1(), arm1.p2()).normalized())
                              .united(QRectF(arm2.p1(), arm2.p2()).normalized())
                              // The arc may swing out past both arms.
                              .united(square(arm1.p1(), arcShare * arm1.length()));
    return MeasureItemText::grown(bounds.normalized(), pen);
}

void MeasureAngle::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    MeasureItemText::begin(painter, font, pen);
    painter->drawLine(arm1);
    // Until the first arm is fixed there is no second arm and no angle to show.
    if (arm2.length() <= 0)
        return;

    qreal degrees = arm1.angleTo(arm2);
    // Arms in one direction can differ in their last bit of angle, which would read 360.00.
    if (360.0 - degrees < fullTurnTolerance)
        degrees = 0.0;
    const qreal start = arm1.angle();
    painter->drawLine(arm2);
    painter->drawArc(square(arm1.p1(), arcShare * arm1.length()), int(start * 16),
                     int(degrees * 16));

    const QString text = QString::number(degrees, 'f', 2);
    const qreal height = MeasureItemText::size(font, text).height();
    painter->setTransform(aboutVertex(arm1), true);
    MeasureItemText::draw(painter, pen, textColor,
                          QRectF(arm1.x1(), arm1.y1(), arm1.length(), height + 4), textFlags, text);
}
