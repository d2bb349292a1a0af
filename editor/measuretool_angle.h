#ifndef MEASURETOOL_ANGLE_H
#define MEASURETOOL_ANGLE_H

#include "measuretool.h"

class MeasureAngle;

// A three-point angle: the vertex first, then the end of the first arm (by a drag or a second
// click), then the end of the second arm. Between clicks the arm in progress follows the
// pointer. The start point holds the vertex.
class MeasureTool_Angle : public MeasureTool
{
public:
    void mouseMove(DiagramScene *scene, const QPointF &pos, Qt::MouseButton button) override;
    void mousePress(DiagramScene *scene, const QPointF &pos, Qt::MouseButton button) override;
    void mouseRelease(DiagramScene *scene, const QPointF &pos, Qt::MouseButton button) override;
    void abandon(DiagramScene *scene) override;

private:
    enum State { PlacingFirstArm, PlacingSecondArm, Placed };

    State state = PlacingFirstArm;
    QPointF secondPoint;
    MeasureAngle *item = nullptr;
};

#endif // MEASURETOOL_ANGLE_H
