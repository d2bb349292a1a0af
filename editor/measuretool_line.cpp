/*
 * One drag makes a MeasureLine. With addToUndo false, the finished line stays in the scene
 * unrecorded, and the caller reaches it through lineItem.
 */
#include "measuretool_line.h"

#include "diagramscene.h"
#include "measureline.h"

MeasureTool_Line::MeasureTool_Line(bool addToUndo)
    : addToUndo(addToUndo)
{ }

void MeasureTool_Line::mousePress(DiagramScene *scene, const QPointF &pos, Qt::MouseButton)
{
    item = new MeasureLine(scene);
    startDrag(scene, item, pos);
}

void MeasureTool_Line::mouseMove(DiagramScene *, const QPointF &pos, Qt::MouseButton)
{
    dragTo(item, pos);
}

void MeasureTool_Line::mouseRelease(DiagramScene *scene, const QPointF &pos, Qt::MouseButton)
{
    // A line is recorded only if a drag was on and the tool records to undo.
    if (endDrag(item, pos) && addToUndo)
        record(scene, item);
    // The tool is deleted here in both cases, so this must come last.
    scene->clearMeasureTools();
}

void MeasureTool_Line::abandon(DiagramScene *)
{
    dropDrag(item);
}
