#ifndef ITEMPAINTING_H
#define ITEMPAINTING_H

#include "recordingdevice.h"

#include <QRectF>
#include <QString>

class QGraphicsItem;

// What a graphics item paints, as a view at 100 % would have it paint, in scene coordinates.
struct ItemPainting
{
    explicit ItemPainting(QGraphicsItem *item);

    // The texts line by line: runs on one baseline go together, lines are joined with "\n".
    QString allText() const;
    // Everything painted, in one rectangle.
    QRectF bounds() const;
    QList<QLineF> lines() const;
    QList<QRectF> ellipses() const;

    RecordingDevice device;
    const RecordingPaintEngine &painted;
};

#endif // ITEMPAINTING_H
