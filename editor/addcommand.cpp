/*
 * An undo command that adds its item to the scene on redo and removes it on undo; the destructor
 * deletes the item only when it is outside the scene.
 */
#include "addcommand.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

AddCommand::AddCommand(QGraphicsItem *item, QGraphicsScene *scene, QUndoCommand *parent)
    : QUndoCommand(parent)
    , item(item)
    , scene(scene)
    , position(item->pos())
{ }

AddCommand::~AddCommand()
{
    if (!item->scene())
        delete item;
}

void AddCommand::redo()
{
    if (!item->scene())
        scene->addItem(item);
    item->setPos(position);
    scene->clearSelection();
    scene->update();
}

void AddCommand::undo()
{
    scene->removeItem(item);
    scene->update();
}
