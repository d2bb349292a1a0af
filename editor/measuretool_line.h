#ifndef MEASURETOOL_LINE_H
#define MEASURETOOL_LINE_H

#include "measuretool.h"

class MeasureLine;

// A straight line dragged from the press to the release. The calibration line is one too,
// but it is not recorded: the scene takes it away once the calibration is done.
class MeasureTool_Line : public MeasureTool
{
public:
    explicit MeasureTool_Line(bool addToUndo);

    void mouseMove(DiagramScene *scene, const QPointF &pos, Qt::MouseButton button) override;
    void mousePress(DiagramScene *scene, const QPointF &pos, Qt::MouseButton button) override;
    void mouseRelease(DiagramScene *scene, const QPointF &pos, Qt::MouseButton button) override;
    void abandon(DiagramScene *scene) override;

    MeasureLine *lineItem() const { return item; }
    bool recordsToUndo() const { return addToUndo; }

private:
    MeasureLine *item = nullptr;
    bool addToUndo;
};

#endif // MEASURETOOL_LINE_H
