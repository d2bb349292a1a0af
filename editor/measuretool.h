#ifndef MEASURETOOL_H
#define MEASURETOOL_H

#include <QPointF>
#include <Qt>

#include <optional>

class DiagramScene;

// Turns the presses, moves and releases that the scene hands on in a measuring mode into one
// measurement item. A tool that has finished its measurement calls
// DiagramScene::clearMeasureTools as its very last action, which deletes it.
class MeasureTool
{
public:
    MeasureTool() = default;
    virtual ~MeasureTool();
    MeasureTool(const MeasureTool &) = delete;
    MeasureTool &operator=(const MeasureTool &) = delete;

    virtual void mouseMove(DiagramScene *scene, const QPointF &pos, Qt::MouseButton button) = 0;
    virtual void mousePress(DiagramScene *scene, const QPointF &pos, Qt::MouseButton button) = 0;
    virtual void mouseRelease(DiagramScene *scene, const QPointF &pos, Qt::MouseButton button) = 0;

protected:
    // Where the measurement in progress began; empty between measurements.
    std::optional<QPointF> startPoint;
};

#endif // MEASURETOOL_H
