#ifndef MEASURETOOL_CIRCLE_H
#define MEASURETOOL_CIRCLE_H

#include "measuretool.h"

class MeasureCircle;

// A circle dragged across its diameter, from the press to the release.
class MeasureTool_Circle : public MeasureTool
{
public:
    void mouseMove(DiagramScene *scene, const QPointF &pos, Qt::MouseButton button) override;
    void mousePress(DiagramScene *scene, const QPointF &pos, Qt::MouseButton button) override;
    void mouseRelease(DiagramScene *scene, const QPointF &pos, Qt::MouseButton button) override;
    void abandon(DiagramScene *scene) override;

protected:
    // The item the drag shapes; the scene does not hold it yet.
    virtual MeasureCircle *createItem(DiagramScene *scene);

private:
    MeasureCircle *item = nullptr;
};

#endif // MEASURETOOL_CIRCLE_H
