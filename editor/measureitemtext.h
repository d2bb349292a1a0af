#ifndef MEASUREITEMTEXT_H
#define MEASUREITEMTEXT_H

#include <QColor>
#include <QFont>
#include <QPen>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

// What the measure items share in painting their figures and values.
namespace MeasureItemText {

// Antialiased, in the item's font and pen, without fill.
void begin(QPainter *painter, const QFont &font, const QPen &pen);
QSizeF size(const QFont &font, const QString &text);
// The text in the item's pen, coloured in its text colour.
void draw(QPainter *painter, const QPen &pen, const QColor &color, const QRectF &box, int flags,
          const QString &text);
// The rectangle with room for the pen and the ticks on every side.
QRectF grown(const QRectF &rect, const QPen &pen);

} // namespace MeasureItemText

#endif // MEASUREITEMTEXT_H
