/*
 * Centres the circle on the line's first point, with the line as its radius: (0,0)-(3,4) gives
 * (-5,-5,10,10).
 */
#include "measurehalfcircle.h"

MeasureHalfCircle::MeasureHalfCircle(const DiagramScene *scene)
    : MeasureCircle(scene)
{ }

QRectF MeasureHalfCircle::circleRect(const QLineF &line) const
{
    const qreal radius = line.length();
    return QRectF(line.x1() - radius, line.y1() - radius, 2 * radius, 2 * radius);
}
