#include "measuretool_angle.h"

#include "diagramscene.h"
#include "measureangle.h"

void MeasureTool_Angle::mousePress(DiagramScene *scene, const QPointF &pos, Qt::MouseButton)
{
    switch (state) {
    case PlacingFirstArm:
        if (startPoint)
            return;
        startPoint = pos;
        item = new MeasureAngle(scene);
        scene->addItem(item);
        item->setLines(pos, pos, pos);
        break;
    case PlacingSecondArm:
        item->setAcceptHoverEvents(false);
        item->setLines(*startPoint, secondPoint, pos);
        state = Placed;
        break;
    case Placed:
        break;
    }
}

void MeasureTool_Angle::mouseMove(DiagramScene *, const QPointF &pos, Qt::MouseButton)
{
    if (state == PlacingFirstArm && startPoint)
        item->setLines(*startPoint, pos, *startPoint);
    else if (state == PlacingSecondArm)
        item->setLines(*startPoint, secondPoint, pos);
}

void MeasureTool_Angle::mouseRelease(DiagramScene *scene, const QPointF &pos, Qt::MouseButton)
{
    switch (state) {
    case PlacingFirstArm:
        if (!startPoint)
            return;
        item->setLines(*startPoint, pos, *startPoint);
        // Hover events make the views report moves without a button held, so the arm in
        // progress follows the pointer between clicks.
        item->setAcceptHoverEvents(true);
        // A click on the vertex: the first arm is placed by the next release.
        if (pos != *startPoint) {
            secondPoint = pos;
            state = PlacingSecondArm;
        }
        break;
    case PlacingSecondArm:
        break;
    case Placed:
        startPoint.reset();
        state = PlacingFirstArm;
        item->setAcceptHoverEvents(false);
        record(scene, item);
        scene->clearMeasureTools();
        break;
    }
}

void MeasureTool_Angle::abandon(DiagramScene *)
{
    if (startPoint)
        delete item;
    startPoint.reset();
}
