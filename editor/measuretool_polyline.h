#ifndef MEASURETOOL_POLYLINE_H
#define MEASURETOOL_POLYLINE_H

#include "measuretool.h"

#include <optional>

class MeasureLine;

// A continuous line: every press and release adds a segment with its own length, and each
// segment after the first begins where the one before ended. The chain goes on until another
// measurement ends or the user gives it up.
class MeasureTool_PolyLine : public MeasureTool
{
public:
    void mouseMove(DiagramScene *scene, const QPointF &pos, Qt::MouseButton button) override;
    void mousePress(DiagramScene *scene, const QPointF &pos, Qt::MouseButton button) override;
    void mouseRelease(DiagramScene *scene, const QPointF &pos, Qt::MouseButton button) override;
    void abandon(DiagramScene *scene) override;

private:
    // Where the chain ends so far; empty before its first segment.
    std::optional<QPointF> lastPoint;
    MeasureLine *segment = nullptr;
};

#endif // MEASURETOOL_POLYLINE_H
