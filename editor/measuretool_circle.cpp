/*
 * Each press makes a new item, the MeasureTool helpers shape it as a diameter, and the release
 * records it and ends the tool. createItem chooses the kind of circle.
 */
#include "measuretool_circle.h"

#include "diagramscene.h"
#include "measurecircle.h"

MeasureCircle *MeasureTool_Circle::createItem(DiagramScene *scene)
{
    return new MeasureCircle(scene);
}

void MeasureTool_Circle::mousePress(DiagramScene *scene, const QPointF &pos, Qt::MouseButton)
{
    item = createItem(scene);
    startDrag(scene, item, pos);
}

void MeasureTool_Circle::mouseMove(DiagramScene *, const QPointF &pos, Qt::MouseButton)
{
    dragTo(item, pos);
}

void MeasureTool_Circle::mouseRelease(DiagramScene *scene, const QPointF &pos, Qt::MouseButton)
{
    if (endDrag(item, pos))
        record(scene, item);
    // This deletes this tool, so nothing may follow it; it runs even when no drag was on.
    scene->clearMeasureTools();
}

void MeasureTool_Circle::abandon(DiagramScene *)
{
    dropDrag(item);
}
