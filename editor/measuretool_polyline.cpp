#include "measuretool_polyline.h"

#include "diagramscene.h"
#include "measureline.h"

void MeasureTool_PolyLine::mousePress(DiagramScene *scene, const QPointF &pos, Qt::MouseButton)
{
    segment = new MeasureLine(scene);
    startDrag(scene, segment, pos);
}

void MeasureTool_PolyLine::mouseMove(DiagramScene *, const QPointF &pos, Qt::MouseButton)
{
    dragTo(segment, pos);
}

void MeasureTool_PolyLine::mouseRelease(DiagramScene *scene, const QPointF &pos, Qt::MouseButton)
{
    if (!endDrag(segment, pos))
        return;
    if (lastPoint)
        segment->setLine(QLineF(*lastPoint, pos));
    lastPoint = pos;
    record(scene, segment);
}

void MeasureTool_PolyLine::abandon(DiagramScene *)
{
    dropDrag(segment);
}
