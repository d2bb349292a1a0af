/*
 * Painting helpers shared by the measure items: begin sets up the painter once, size measures
 * multi-line values, draw writes them, and grown pads bounding rectangles.
 */
#include "measureitemtext.h"

#include <QFontMetricsF>
#include <QPainter>

namespace MeasureItemText {

void begin(QPainter *painter, const QFont &font, const QPen &pen)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setFont(font);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
}

QSizeF size(const QFont &font, const QString &text)
{
    // With no flags, the metrics still break the text at each newline, so the stacked values are
    // measured as several lines.
    return QFontMetricsF(font).size(0, text);
}

void draw(QPainter *painter, const QPen &pen, const QColor &color, const QRectF &box, int flags,
          const QString &text)
{
    QPen textPen = pen;
    // Only the colour changes; the pen's width and style stay the item's.
    textPen.setColor(color);
    painter->setPen(textPen);
    painter->drawText(box, flags, text);
}

QRectF grown(const QRectF &rect, const QPen &pen)
{
    // A pen of width 2 gives a margin of 11 on every side.
    const qreal margin = (pen.width() + 20) * 0.5;
    return rect.adjusted(-margin, -margin, margin, margin);
}

} // namespace MeasureItemText
