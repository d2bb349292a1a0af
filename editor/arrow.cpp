/*
 * Draws a line item whose end carries a filled triangular head. head() derives the triangle from
 * the current line, and boundingRect(), shape() and paint() all call it, so the bounds, the hit
 * area and the drawing follow every change of the line.
 */
#include "arrow.h"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace {

const qreal headLength = 20.0;
// The head is drawn with these rounded values, not with exact multiples of pi.
const qreal fullTurn = 6.28;
const qreal halfTurn = 3.14;
const qreal headSpread = 1.256;

} // namespace

Arrow::Arrow(QGraphicsItem *parent)
    : QGraphicsLineItem(parent)
    , color(Qt::black)
{ }

// For a line from (0,0) to (100,0), acos gives 0, and since dy is 0 the angle becomes 6.28; the
// corners then fall near tip - (19.0, 6.2) and tip - (19.0, -6.1), behind the tip on either side.
QPolygonF Arrow::head() const
{
    const QLineF shaft = line();
    const qreal length = shaft.length();
    // A line of one pixel or less gets no head, which also keeps length away from zero in the
    // division below.
    if (length <= 1.0)
        return QPolygonF();
    qreal angle = std::acos(shaft.dx() / length);
    if (shaft.dy() >= 0)
        angle = fullTurn - angle;
    const qreal a = angle + headSpread;
    const qreal b = angle + halfTurn - headSpread;
    const QPointF tip = shaft.p2();
    return QPolygonF({tip, tip - QPointF(std::sin(a) * headLength, std::cos(a) * headLength),
                      tip - QPointF(std::sin(b) * headLength, std::cos(b) * headLength)});
}

QRectF Arrow::boundingRect() const
{
    const qreal margin = (pen().width() + 20) * 0.5;
    const QLineF shaft = line();
    // The head reaches behind the start point of a short arrow, so it is part of the bounds.
    const QRectF bounds = QRectF(shaft.p1(), QSizeF(shaft.dx(), shaft.dy()))
                              .normalized()
                              .united(head().boundingRect());
    return bounds.adjusted(-margin, -margin, margin, margin);
}

QPainterPath Arrow::shape() const
{
    QPainterPath path = QGraphicsLineItem::shape();
    // Adding the head makes a click on the triangle hit the item, not just a click on the shaft.
    path.addPolygon(head());
    return path;
}

void Arrow::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    color = pen().color();
    painter->setPen(pen());
    painter->setBrush(color);
    headPolygon = head();
    painter->drawLine(line());
    if (!headPolygon.isEmpty())
        painter->drawPolygon(headPolygon, Qt::OddEvenFill);
}
