#ifndef MEASURETOOL_H
#define MEASURETOOL_H

#include <QPointF>
#include <Qt>

#include <optional>

class DiagramScene;
class QGraphicsItem;
class QGraphicsLineItem;

// Turns the presses, moves and releases that the scene hands on in a measuring mode into one
// measurement item. A tool that has finished its measurement calls
// DiagramScene::clearMeasureTools as its very last action, which deletes it. The items belong
// to the scene from the moment they are made, never to the tool.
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
    // The user gave up the measurement: the part of it not yet recorded leaves the scene.
    virtual void abandon(DiagramScene *scene) = 0;

protected:
    // A drag begins at pos with the item that shows it, put into the scene as (pos, pos).
    void startDrag(DiagramScene *scene, QGraphicsLineItem *item, const QPointF &pos);
    // While a drag is on, its line follows the pointer.
    void dragTo(QGraphicsLineItem *item, const QPointF &pos) const;
    // Ends the drag at pos; false when none was on.
    bool endDrag(QGraphicsLineItem *item, const QPointF &pos);
    // Takes a drag that did not end out of the scene.
    void dropDrag(QGraphicsLineItem *item);
    static void record(DiagramScene *scene, QGraphicsItem *item);

    // Where the measurement in progress began; empty between measurements.
    std::optional<QPointF> startPoint;
};

#endif // MEASURETOOL_H
