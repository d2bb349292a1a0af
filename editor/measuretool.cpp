/*
 * Drag handling shared by the measuring tools. startPoint being set marks a drag in progress:
 * startDrag sets it, endDrag and dropDrag clear it, and dragTo does nothing without it.
 */
#include "measuretool.h"

#include "addcommand.h"
#include "diagramscene.h"

#include <QGraphicsLineItem>
#include <QUndoStack>

MeasureTool::~MeasureTool() = default;

void MeasureTool::startDrag(DiagramScene *scene, QGraphicsLineItem *item, const QPointF &pos)
{
    startPoint = pos;
    item->setLine(QLineF(pos, pos));
    // The item is in the scene from the press, so the drag is visible as it happens.
    scene->addItem(item);
}

void MeasureTool::dragTo(QGraphicsLineItem *item, const QPointF &pos) const
{
    if (startPoint)
        item->setLine(QLineF(*startPoint, pos));
}

bool MeasureTool::endDrag(QGraphicsLineItem *item, const QPointF &pos)
{
    if (!startPoint)
        return false;
    item->setLine(QLineF(*startPoint, pos));
    // Cleared so that a later release or abandon leaves this item alone.
    startPoint.reset();
    return true;
}

void MeasureTool::dropDrag(QGraphicsLineItem *item)
{
    if (!startPoint)
        return;
    // Deleting a QGraphicsItem takes it out of its scene.
    delete item;
    startPoint.reset();
}

void MeasureTool::record(DiagramScene *scene, QGraphicsItem *item)
{
    // The undo stack takes ownership of the command.
    scene->undoStack()->push(new AddCommand(item, scene));
}
