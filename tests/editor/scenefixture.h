#ifndef SCENEFIXTURE_H
#define SCENEFIXTURE_H

#include "diagramscene.h"
#include "editortestsupport.h"
#include "editstyle.h"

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
        EditorTest::sendMouse(&scene, type, pos, button);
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
    void drag(const QPointF &from, const QPointF &to) { EditorTest::drag(&scene, from, to); }

    EditStyle drawStyle;
    EditStyle noteStyle;
    EditStyle measureStyle;
    QUndoStack undoStack;
    DiagramScene scene;
};

#endif // SCENEFIXTURE_H
