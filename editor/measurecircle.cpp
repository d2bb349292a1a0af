/*
 * Draws a circle measurement from the item's line. circleRect turns the line into the circle's
 * bounding square, and paint draws the line and circle and writes radius, circumference and area,
 * converted through the scene's measuring context each time. boundingRect sizes its text from a
 * fixed sample, so the bounds do not change with the calibration. The font, pen and text colour
 * are copied at construction.
 */
#include "measurecircle.h"

#include "diagramscene.h"
#include "editstyle.h"
#include "measureitemtext.h"

#include <QPainter>

#include <cmath>

namespace {

// The value of pi the measurements have always been computed with.
const double pi = 3.141592653;
const int textFlags = Qt::AlignCenter | Qt::TextDontClip;

// A rectangle of the given size centred on centre; centre (10,10) and size 4x2 give (8,9,4,2).
QRectF centredOn(const QPointF &centre, const QSizeF &size)
{
    return QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
                  size.height());
}

} // namespace

MeasureCircle::MeasureCircle(const DiagramScene *scene)
{
    const MeasureContext *measure = scene->measureContext();
    setPen(measure->pen());
    font = measure->font();
    textColor = measure->measureStyle->textColor;
}

const MeasureContext *MeasureCircle::context() const
{
    // The static_cast checks nothing, so the item must be in a DiagramScene whenever this runs.
    return static_cast<DiagramScene *>(scene())->measureContext();
}

QRectF MeasureCircle::circleRect(const QLineF &line) const
{
    // The line is a diameter: (0,0)-(6,8) has length 10 and midpoint (3,4), so the square is
    // (-2,-1,10,10).
    const qreal side = line.length();
    return centredOn(line.center(), QSizeF(side, side));
}

QRectF MeasureCircle::boundingRect() const
{
    const QRectF circle = circleRect(line());
    // Room for three values of ordinary width, whatever they read now.
    const QSizeF text = MeasureItemText::size(
        font, QStringLiteral("R= 0.000000 MM\nC= 0.000000 MM\nS= 0.000000 MM^2"));
    // The rectangle is normalized before it is grown by half of (pen width + 20) on each side.
    return MeasureItemText::grown(circle.united(centredOn(circle.center(), text)).normalized(),
                                  pen());
}

void MeasureCircle::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const MeasureContext *measure = context();
    const QRectF circle = circleRect(line());
    // Half the square's side, so an override of circleRect that doubles the square also changes
    // the radius.
    const qreal radius = circle.width() / 2;
    const QPointF centre = circle.center();

    MeasureItemText::begin(painter, font, pen());
    painter->drawLine(line());
    painter->drawEllipse(centre, radius, radius);

    // This is not a number when the unit needs a scale the picture lacks, so c and s follow and
    // each is written as "None".
    const double r = measure->toUnit(radius);
    const double c = (r + r) * pi;
    // With r = 2, both c and s come to about 12.57.
    const double s = r * (pi * r);
    // An area that cannot be given is not written as a square unit either.
    const QString area = measure->formatLength(s) + (std::isfinite(s) ? "^2" : "");
    const QString text = QStringLiteral("R=") + measure->formatLength(r) + QStringLiteral("\nC=")
                         + measure->formatLength(c) + QStringLiteral("\nS=") + area;
    // The centred text box may be larger than the circle, so the two are united; AlignCenter keeps
    // the text on the centre.
    const QRectF box = circle.united(centredOn(centre, MeasureItemText::size(font, text)));
    MeasureItemText::draw(painter, pen(), textColor, box, textFlags, text);
}
