#ifndef DIAGRAMTEXTITEM_H
#define DIAGRAMTEXTITEM_H

#include <QGraphicsTextItem>

// A text note on the picture: editable while it has the focus, read-only after, editable
// again on a double click.
class DiagramTextItem : public QGraphicsTextItem
{
    Q_OBJECT

public:
    enum { Type = UserType + 3 };

    explicit DiagramTextItem(QGraphicsItem *parent = nullptr);

    int type() const override { return Type; }

    // Set once the note is on the undo stack, so that editing it again does not record it twice.
    bool isRecorded() const { return recorded; }
    void setRecorded() { recorded = true; }

signals:
    void lostFocus(DiagramTextItem *item);

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    bool recorded = false;
};

#endif // DIAGRAMTEXTITEM_H
