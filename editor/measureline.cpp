/*
 * Draws a straight measurement. paint turns the painter so that the line runs horizontally from
 * p1, draws the shaft and the end ticks, and writes the converted length beneath it. boundingRect
 * builds the same horizontal box and maps it back through the same transform, so the bounds match
 * what is painted. The measuring context is looked up through the item's scene on each call.
 */
#include "measureline.h"

#include "diagramscene.h"
#include "editstyle.h"
#include "measureitemtext.h"

#include <QPainter>
#include <QTransform>

namespace {

const int tickLength = 8;
// Centred under the line, and allowed to run past a line shorter than its text.
const int textFlags = Qt::AlignCenter | Qt::AlignBottom | Qt::TextDontClip;

// Turns the horizontal line from p1 that paint draws into the item's line.
QTransform alongLine(const QLineF &line)
{
    // This rotates about p1. QLineF angles count counter-clockwise with y pointing down, so the
    // rotation is negated. For (0,0)-(0,-10) the angle is 90, and (10,0) maps to (0,-10).
    const QPointF p1 = line.p1();
    return QTransform::fromTranslate(p1.x(), p1.y())
        .rotate(-line.angle())
        .translate(-p1.x(), -p1.y());
}

} // namespace

MeasureLine::MeasureLine(const DiagramScene *scene)
{
    const MeasureContext *measure = scene->measureContext();
    setPen(measure->pen());
    font = measure->font();
    textColor = measure->measureStyle->textColor;
}

const MeasureContext *MeasureLine::context() const
{
    return static_cast<DiagramScene *>(scene())->measureContext();
}

double MeasureLine::measuredLength() const
{
    // A unit the picture cannot give comes out as not a number, and formatLength writes it as
    // "None".
    return context()->toUnit(line().length());
}

QRectF MeasureLine::boundingRect() const
{
    const QLineF shaft = line();
    const qreal length = shaft.length();
    // The length is truncated to whole pixels, which sets the width of the text box under the
    // line.
    const int whole = int(length);
    // Sized by the length in pixels, so that the bounds do not follow the calibration.
    const QSizeF text = MeasureItemText::size(font, context()->formatLength(length));
    // The box starts on the line and is four pixels taller than the text.
    QRectF box(shaft.x1(), shaft.y1(), whole, text.height() + 4);
    // Text wider than the line is spread evenly past both ends: a line of 40 and text of 60 start
    // the box 10 before x1, with width 60.
    if (text.width() >= whole)
        box = QRectF(shaft.x1() - int((text.width() - whole) / 2), shaft.y1(), text.width(),
                     text.height() + 4);
    // The margin of at least 10 also covers the ticks, which reach 8 above the line and so outside
    // the box.
    return MeasureItemText::grown(alongLine(shaft).mapRect(box).normalized(), pen());
}

void MeasureLine::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const MeasureContext *measure = context();
    const QLineF shaft = line();
    const qreal length = shaft.length();
    const int x1 = int(shaft.x1());
    const int y1 = int(shaft.y1());
    // Before the transform the line lies horizontally, so its end is p1 moved right by its length.
    const int x2 = int(shaft.x1() + length);
    const int tickTop = int(shaft.y1() - tickLength);
    const int tickBottom = int(shaft.y1() + tickLength);

    MeasureItemText::begin(painter, font, pen());
    // Combined with the painter's transform, so the view's own transform is kept.
    painter->setTransform(alongLine(shaft), true);
    painter->drawLine(x1, y1, x2, y1);
    painter->drawLine(x1, tickTop, x1, tickBottom);
    painter->drawLine(x2, tickTop, x2, tickBottom);

    const QString text = measure->formatLength(measuredLength());
    const qreal height = MeasureItemText::size(font, text).height();
    // With the box starting on the line, AlignBottom sets the text just below the shaft.
    MeasureItemText::draw(painter, pen(), textColor,
                          QRectF(shaft.x1(), shaft.y1(), int(length), height + 4), textFlags, text);
}
