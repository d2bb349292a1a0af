#ifndef SCENEFIXTURE_H
#define SCENEFIXTURE_H

#include "diagramscene.h"
#include "editstyle.h"

#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QUndoStack>

// The scene of one editor window, with the window's styles and undo stack, and the mouse
// events a view would send it.
struct SceneFixture
{
    SceneFixture()
        : scene(&drawStyle, &noteStyle, &measureStyle, nullptr, &undoStack)
    {
        drawStyle.pen.setColor(Qt::green);
        noteStyle.textColor = Qt::black;
    }
    // The commands look at their items, so they go before the scene, as in the window.
    ~SceneFixture() { undoStack.clear(); }

    void send(QEvent::Type type, const QPointF &pos, Qt::MouseButton button = Qt::LeftButton)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(pos);
        event.setButton(button);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : button);
        QApplication::sendEvent(&scene, &event);
    }
    void press(const QPointF &pos, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::GraphicsSceneMousePress, pos, button);
    }
    void move(const QPointF &pos) { send(QEvent::GraphicsSceneMouseMove, pos); }
    void release(const QPointF &pos, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::GraphicsSceneMouseRelease, pos, button);
    }
    void click(const QPointF &pos)
    {
        press(pos);
        release(pos);
    }
    void drag(const QPointF &from, const QPointF &to)
    {
        press(from);
        move((from + to) / 2);
        move(to);
        release(to);
    }

    EditStyle drawStyle;
    EditStyle noteStyle;
    EditStyle measureStyle;
    QUndoStack undoStack;
    DiagramScene scene;
};

#endif // SCENEFIXTURE_H
