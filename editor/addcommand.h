#ifndef ADDCOMMAND_H
#define ADDCOMMAND_H

#include <QPointF>
#include <QUndoCommand>

class QGraphicsItem;
class QGraphicsScene;

// The undoable insertion of one item. While the item is out of the scene (undone) the command
// owns it; in the scene, the scene does.
class AddCommand : public QUndoCommand
{
public:
    AddCommand(QGraphicsItem *item, QGraphicsScene *scene, QUndoCommand *parent = nullptr);
    ~AddCommand() override;

    void undo() override;
    void redo() override;

private:
    QGraphicsItem *item;
    QGraphicsScene *scene;
    QPointF position;
};

#endif // ADDCOMMAND_H
