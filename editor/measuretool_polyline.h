#ifndef MEASURETOOL_POLYLINE_H
#define MEASURETOOL_POLYLINE_H

#include "measuretool.h"

#include <QLineF>

#include <optional>

class MeasureLine;

// A continuous line: every press and release adds a segment with its own length, and each
// segment after the first begins where the one before ended. A click that adds no length
// adds no segment; the first one marks where the chain begins. The chain goes on until
// another measurement ends or the user gives it up.
class MeasureTool_PolyLine : public MeasureTool
{
public:
    void mouseMove(DiagramScene *scene, const QPointF &pos, Qt::MouseButton button) override;
    void mousePress(DiagramScene *scene, const QPointF &pos, Qt::MouseButton button) override;
    void mouseRelease(DiagramScene *scene, const QPointF &pos, Qt::MouseButton button) override;
    void abandon(DiagramScene *scene) override;

private:
    // The segment in progress along line; one of no length is taken out of the scene.
    void showSegment(DiagramScene *scene, const QLineF &line);

    // Where the chain ends so far; empty before its first click.
    std::optional<QPointF> lastPoint;
    // The segment being dragged, while it has a length; recorded ones belong to their commands.
    MeasureLine *segment = nullptr;
};

#endif // MEASURETOOL_POLYLINE_H
