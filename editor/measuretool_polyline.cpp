#include "measuretool_polyline.h"

#include "diagramscene.h"
#include "measureline.h"

#include <utility>

void MeasureTool_PolyLine::mousePress(DiagramScene *, const QPointF &pos, Qt::MouseButton)
{
    // A press only marks the start; no item exists until a move or the release gives a length.
    startPoint = pos;
}

void MeasureTool_PolyLine::mouseMove(DiagramScene *scene, const QPointF &pos, Qt::MouseButton)
{
    if (startPoint)
        showSegment(scene, QLineF(*startPoint, pos));
}

void MeasureTool_PolyLine::mouseRelease(DiagramScene *scene, const QPointF &pos, Qt::MouseButton)
{
    if (!startPoint)
        return;
    // Wherever it was pressed, a segment begins where the chain ends.
    const QPointF from = lastPoint.value_or(*startPoint);
    // Cleared before showSegment, so moves until the next press show nothing.
    startPoint.reset();
    lastPoint = pos;
    showSegment(scene, QLineF(from, pos));
    // A release where the chain ends gives no segment, but it still sets lastPoint. A first click
    // at (5,5) with no move starts the chain there.
    if (segment)
        record(scene, std::exchange(segment, nullptr));
}

void MeasureTool_PolyLine::abandon(DiagramScene *)
{
    delete std::exchange(segment, nullptr);
    startPoint.reset();
}

void MeasureTool_PolyLine::showSegment(DiagramScene *scene, const QLineF &line)
{
    // A segment of no length is deleted rather than shown.
    if (line.p1() == line.p2()) {
        delete std::exchange(segment, nullptr);
        return;
    }
    if (!segment) {
        segment = new MeasureLine(scene);
        segment->setLine(line);
        scene->addItem(segment);
        return;
    }
    segment->setLine(line);
}
