/*
 * Tests DiagramScene by sending it the mouse events a view would, through SceneFixture. The checks
 * cover several things: each drawing mode yields one item and one undo command, very short lines
 * and non-left buttons yield nothing, undo and redo bring back the same items, and a style change
 * reaches only later items. Notes are recorded once, and only when they hold text. The measuring
 * modes are checked with LoggingTool, whose instances write into a shared string list and count
 * their own deletions. That lets each test see which slot's tool got an event and when the scene
 * destroyed it.
 */
#include "arrow.h"
#include "diagramscene.h"
#include "diagramtextitem.h"
#include "editstyle.h"
#include "measureline.h"
#include "measuretool.h"
#include "scenefixture.h"

#include <QApplication>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPointer>
#include <QSignalSpy>
#include <QTextCursor>
#include <QUndoStack>
#include <QtTest>

#include <memory>

// Lets data rows and QFETCH carry the mode enum.
Q_DECLARE_METATYPE(DiagramScene::Mode)

namespace {

// A scene with the note helpers of these tests.
struct NoteFixture : SceneFixture
{
    // A click in the note mode; the new note.
    DiagramTextItem *placeNote(const QPointF &pos)
    {
        scene.setMode(DiagramScene::ModeText);
        press(pos);
        release(pos);
        // value(0) gives nullptr when nothing lies under pos, and the cast gives nullptr for a
        // non-note.
        return qgraphicsitem_cast<DiagramTextItem *>(scene.items(pos).value(0));
    }
    void leave(DiagramTextItem *note)
    {
        // The tests treat losing focus as finishing an edit of a note.
        QFocusEvent focusOut(QEvent::FocusOut);
        scene.sendEvent(note, &focusOut);
    }
};

// A measure tool that logs what the scene hands it; optionally it ends the measurement at
// its release as real tools do.
class LoggingTool : public MeasureTool
{
public:
    // log and deleted are borrowed and must outlive the tool.
    LoggingTool(QStringList *log, int *deleted, bool endsAtRelease = false)
        : log(log)
        , deleted(deleted)
        , endsAtRelease(endsAtRelease)
    { }
    // Counting destructions lets tests see how many tools the scene deleted.
    ~LoggingTool() override { ++*deleted; }

    void mouseMove(DiagramScene *, const QPointF &pos, Qt::MouseButton) override
    {
        log->append(QStringLiteral("move %1,%2").arg(pos.x()).arg(pos.y()));
    }
    void mousePress(DiagramScene *, const QPointF &pos, Qt::MouseButton button) override
    {
        // The button is logged as its integer value, so a left press reads "press 10,20 1".
        log->append(QStringLiteral("press %1,%2 %3").arg(pos.x()).arg(pos.y()).arg(int(button)));
    }
    void mouseRelease(DiagramScene *scene, const QPointF &pos, Qt::MouseButton) override
    {
        log->append(QStringLiteral("release %1,%2").arg(pos.x()).arg(pos.y()));
        // This call destroys this very tool along with the others, so nothing runs on its members
        // afterwards.
        if (endsAtRelease)
            scene->clearMeasureTools();
    }
    // No test here expects this entry, so a mode change or a slot replacement does not abandon the
    // tool.
    void abandon(DiagramScene *) override { log->append(QStringLiteral("abandon")); }

private:
    QStringList *log;
    int *deleted;
    bool endsAtRelease;
};

// A scene whose tool slots hold logging tools.
struct ToolFixture : SceneFixture
{
    void install(DiagramScene::ToolSlot slot, bool endsAtRelease = false,
                 QStringList *into = nullptr)
    {
        // Every tool shares the fixture's deletion counter, while its log can be redirected to
        // keep slots apart.
        scene.installMeasureTool(
            slot, std::make_unique<LoggingTool>(into ? into : &log, &deleted, endsAtRelease));
    }

    QStringList log;
    int deleted = 0;
};

// What a double click sends: the test library's double click is only the second press.
void doubleClick(QWidget *widget, const QPoint &at)
{
    // mouseDClick sends only the double-click event, so the first press and release and the final
    // release are added by hand.
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
}

// A linear scan matching on type(), which is what qgraphicsitem_cast also relies on.
QList<QGraphicsItem *> itemsOfType(const QGraphicsScene &scene, int type)
{
    QList<QGraphicsItem *> found;
    for (QGraphicsItem *item : scene.items()) {
        if (item->type() == type)
            found.append(item);
    }
    return found;
}

} // namespace

class TestDiagramScene : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawingModes_data();
    void drawingModes();
    void shortLinesAreDropped_data();
    void shortLinesAreDropped();
    void onlyTheLeftButtonDraws_data();
    void onlyTheLeftButtonDraws();
    void undoAndRedoRestoreTheScene();
    void styleReachesOnlyNewItems();

    void noteTakesTheNoteStyle();
    void noteIsRecordedOnceWithText();
    void emptyNoteIsDropped();
    void emptiedRecordedNoteStaysUndoable();
    void doubleClickThroughTheViewMakesOneItem();

    void measuringModesHandEventsToTheirTool_data();
    void measuringModesHandEventsToTheirTool();
    void currentToolOutlivesModeChange();
    void toolEndingItsMeasurementClearsAllTools();
    void installingReplacesTheSlotsTool();
};

void TestDiagramScene::initTestCase()
{
    // Registered so QSignalSpy can store the textInserted argument and value<> can return it.
    qRegisterMetaType<QGraphicsTextItem *>();
}

void TestDiagramScene::drawingModes_data()
{
    QTest::addColumn<DiagramScene::Mode>("mode");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<int>("type");
    QTest::addColumn<QRectF>("shape"); // the line's end points, or the item's rectangle

    QTest::newRow("arrow") << DiagramScene::ModeArrow << QPointF(10, 20) << QPointF(110, 70)
                           << int(Arrow::Type) << QRectF(QPointF(10, 20), QPointF(110, 70));
    QTest::newRow("line") << DiagramScene::ModeLine << QPointF(200, 10) << QPointF(20, 40)
                          << int(QGraphicsLineItem::Type)
                          << QRectF(QPointF(200, 10), QPointF(20, 40));
    // Length 2 is kept while 1.9 is dropped in shortLinesAreDropped, so the cut-off lies between
    // them.
    QTest::newRow("line of length 2")
        << DiagramScene::ModeLine << QPointF(5, 5) << QPointF(7, 5) << int(QGraphicsLineItem::Type)
        << QRectF(QPointF(5, 5), QPointF(7, 5));
    // A drag up and to the left still gives a normalized rectangle: top left (20,30), size 100 by
    // 60.
    QTest::newRow("rectangle up and left")
        << DiagramScene::ModeRectangle << QPointF(120, 90) << QPointF(20, 30)
        << int(QGraphicsRectItem::Type) << QRectF(20, 30, 100, 60);
    // A click makes a rectangle of no size, and unlike a line it is kept.
    QTest::newRow("rectangle by a click")
        << DiagramScene::ModeRectangle << QPointF(40, 40) << QPointF(40, 40)
        << int(QGraphicsRectItem::Type) << QRectF(40, 40, 0, 0);
    // The points (30,30), midpoint (60,20) and (90,10) span x 30..90 and y 10..30, which gives
    // (30,10,60,20).
    QTest::newRow("freehand") << DiagramScene::ModeFreehand << QPointF(30, 30) << QPointF(90, 10)
                              << int(QGraphicsPathItem::Type) << QRectF(30, 10, 60, 20);
    QTest::newRow("freehand by a click")
        << DiagramScene::ModeFreehand << QPointF(40, 40) << QPointF(40, 40)
        << int(QGraphicsPathItem::Type) << QRectF(40, 40, 0, 0);
}

void TestDiagramScene::drawingModes()
{
    QFETCH(DiagramScene::Mode, mode);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(int, type);
    QFETCH(QRectF, shape);

    NoteFixture f;
    f.scene.setMode(mode);
    f.drag(from, to);

    // Exactly one item, one undo command and stacking value 0 for anything drawn.
    QCOMPARE(f.scene.items().size(), 1);
    QGraphicsItem *item = f.scene.items().first();
    QCOMPARE(item->type(), type);
    QCOMPARE(f.undoStack.count(), 1);
    QCOMPARE(item->zValue(), 0.0);

    QAbstractGraphicsShapeItem *shapeItem = nullptr;
    if (auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(item)) {
        QCOMPARE(line->line(), QLineF(shape.topLeft(), shape.bottomRight()));
        QCOMPARE(line->pen(), f.drawStyle.pen);
    } else if (auto *arrow = dynamic_cast<Arrow *>(item)) {
        QCOMPARE(arrow->line(), QLineF(shape.topLeft(), shape.bottomRight()));
        QCOMPARE(arrow->pen(), f.drawStyle.pen);
    } else if (auto *rect = qgraphicsitem_cast<QGraphicsRectItem *>(item)) {
        QCOMPARE(rect->rect(), shape);
        shapeItem = rect;
    } else if (auto *path = qgraphicsitem_cast<QGraphicsPathItem *>(item)) {
        QCOMPARE(path->path().boundingRect(), shape);
        // A segment to the point the path already ends at is left out by the path itself.
        QCOMPARE(path->path().elementCount(), from == to ? 1 : 3);
        shapeItem = path;
    }
    if (shapeItem) {
        // Shapes take the draw pen and stay unfilled.
        QCOMPARE(shapeItem->pen(), f.drawStyle.pen);
        QCOMPARE(shapeItem->brush().style(), Qt::NoBrush);
    }
}

void TestDiagramScene::shortLinesAreDropped_data()
{
    QTest::addColumn<DiagramScene::Mode>("mode");
    QTest::addColumn<QPointF>("to");
    QTest::newRow("arrow click") << DiagramScene::ModeArrow << QPointF(50, 50);
    // 1.9 pixels is under the length a line needs, so nothing is added or recorded.
    QTest::newRow("arrow of 1.9") << DiagramScene::ModeArrow << QPointF(51.9, 50);
    QTest::newRow("line click") << DiagramScene::ModeLine << QPointF(50, 50);
    QTest::newRow("line of 1.9") << DiagramScene::ModeLine << QPointF(50, 51.9);
}

void TestDiagramScene::shortLinesAreDropped()
{
    QFETCH(DiagramScene::Mode, mode);
    QFETCH(QPointF, to);
    NoteFixture f;
    f.scene.setMode(mode);
    f.drag(QPointF(50, 50), to);
    QVERIFY(f.scene.items().isEmpty());
    QCOMPARE(f.undoStack.count(), 0);

    // The next drag starts afresh.
    f.drag(QPointF(0, 0), QPointF(30, 0));
    // The dropped drag left no state behind, so a 30-pixel line is drawn and recorded normally.
    QCOMPARE(f.scene.items().size(), 1);
    QCOMPARE(f.undoStack.count(), 1);
}

void TestDiagramScene::onlyTheLeftButtonDraws_data()
{
    QTest::addColumn<DiagramScene::Mode>("mode");
    // Row names come from the enum's keys through QMetaEnum, which needs the enum registered with
    // the meta-object system.
    for (DiagramScene::Mode mode :
         {DiagramScene::ModeArrow, DiagramScene::ModeLine, DiagramScene::ModeFreehand,
          DiagramScene::ModeRectangle, DiagramScene::ModeText, DiagramScene::ModeMeasureLine,
          DiagramScene::ModeMeasurePolyLine, DiagramScene::ModeMeasureCircle,
          DiagramScene::ModeMeasureHalfCircle, DiagramScene::ModeMeasureAngle,
          DiagramScene::ModeCalibrate})
        QTest::newRow(QMetaEnum::fromType<DiagramScene::Mode>().valueToKey(mode)) << mode;
}

void TestDiagramScene::onlyTheLeftButtonDraws()
{
    QFETCH(DiagramScene::Mode, mode);
    NoteFixture f;
    f.scene.setMode(mode);
    // Each button makes a full press, move and release, and none of them may draw, record or start
    // a tool.
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        f.press(QPointF(10, 10), button);
        f.move(QPointF(60, 60));
        f.release(QPointF(60, 60), button);
    }
    QVERIFY(f.scene.items().isEmpty());
    QCOMPARE(f.undoStack.count(), 0);
    // Measuring modes must not even create a tool for these buttons.
    QCOMPARE(f.scene.currentMeasureTool(), nullptr);
}

void TestDiagramScene::undoAndRedoRestoreTheScene()
{
    NoteFixture f;
    const QList<DiagramScene::Mode> modes
        = {DiagramScene::ModeArrow, DiagramScene::ModeLine, DiagramScene::ModeFreehand,
           DiagramScene::ModeRectangle};
    for (int i = 0; i < modes.size(); ++i) {
        f.scene.setMode(modes.at(i));
        // Each drawing sits 40 lower than the one before: for i=2 the drag runs from (10,90) to
        // (90,110).
        f.drag(QPointF(10, 10 + 40 * i), QPointF(90, 30 + 40 * i));
        QCOMPARE(f.undoStack.count(), i + 1);
    }
    // The item pointers and their bounds are kept to check that redo brings back the same objects.
    const QList<QGraphicsItem *> drawn = f.scene.items(Qt::AscendingOrder);
    QList<QRectF> bounds;
    for (QGraphicsItem *item : drawn)
        bounds.append(item->sceneBoundingRect());

    // The undone items leave the scene but stay alive, because the later checks dereference them.
    while (f.undoStack.canUndo())
        f.undoStack.undo();
    QVERIFY(f.scene.items().isEmpty());
    while (f.undoStack.canRedo())
        f.undoStack.redo();
    QCOMPARE(f.scene.items(Qt::AscendingOrder).size(), drawn.size());
    for (QGraphicsItem *item : drawn) {
        QCOMPARE(item->scene(), &f.scene);
        // Same object, same place: redo restores the items rather than copies.
        QCOMPARE(item->sceneBoundingRect(), bounds.at(drawn.indexOf(item)));
    }

    // Two steps back, then a new drawing: the undone items go for good.
    f.undoStack.undo();
    f.undoStack.undo();
    f.scene.setMode(DiagramScene::ModeLine);
    f.drag(QPointF(0, 200), QPointF(50, 200));
    // 4 commands minus 2 undone plus 1 new gives 3; the new command drops the redo branch.
    QCOMPARE(f.undoStack.count(), 3);
    QCOMPARE(f.scene.items().size(), 3);
    QVERIFY(!f.undoStack.canRedo());
}

void TestDiagramScene::styleReachesOnlyNewItems()
{
    NoteFixture f;
    f.scene.setMode(DiagramScene::ModeLine);
    f.drag(QPointF(0, 0), QPointF(50, 0));
    // The style is changed after the first item exists, so the first item must keep its pen.
    f.drawStyle.pen.setStyle(Qt::DashLine);
    f.drawStyle.pen.setWidth(5);
    f.drawStyle.pen.setColor(Qt::magenta);
    f.scene.setMode(DiagramScene::ModeRectangle);
    f.drag(QPointF(0, 10), QPointF(50, 60));
    // The measure style is another record.
    QCOMPARE(f.measureStyle.pen.style(), Qt::SolidLine);

    const auto lines = itemsOfType(f.scene, QGraphicsLineItem::Type);
    const auto rects = itemsOfType(f.scene, QGraphicsRectItem::Type);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(rects.size(), 1);
    const QPen oldPen = static_cast<QGraphicsLineItem *>(lines.first())->pen();
    const QPen newPen = static_cast<QGraphicsRectItem *>(rects.first())->pen();
    QCOMPARE(oldPen.color(), QColor(Qt::green));
    QCOMPARE(oldPen.style(), Qt::SolidLine);
    // The first line keeps the pen it got: green from the fixture, solid and 2 wide.
    QCOMPARE(oldPen.widthF(), 2.0);
    QCOMPARE(newPen.color(), QColor(Qt::magenta));
    QCOMPARE(newPen.style(), Qt::DashLine);
    QCOMPARE(newPen.width(), 5);
}

void TestDiagramScene::noteTakesTheNoteStyle()
{
    NoteFixture f;
    f.noteStyle.font = QFont(QStringLiteral("Serif"), 17);
    f.noteStyle.textColor = Qt::darkRed;
    QSignalSpy inserted(&f.scene, &DiagramScene::textInserted);
    f.scene.setMode(DiagramScene::ModeText);
    f.press(QPointF(30, 40));
    f.release(QPointF(30, 40));

    const auto notes = itemsOfType(f.scene, DiagramTextItem::Type);
    QCOMPARE(notes.size(), 1);
    auto *note = static_cast<DiagramTextItem *>(notes.first());
    QCOMPARE(inserted.count(), 1);
    // The signal hands out the very note that was placed.
    QCOMPARE(inserted.at(0).at(0).value<QGraphicsTextItem *>(), note);
    QCOMPARE(note->pos(), QPointF(30, 40));
    QCOMPARE(note->font(), f.noteStyle.font);
    QCOMPARE(note->defaultTextColor(), QColor(Qt::darkRed));
    // The note opens ready for typing.
    QCOMPARE(note->textInteractionFlags(), Qt::TextEditorInteraction);
    // Nothing is recorded until the note is written and left.
    QCOMPARE(f.undoStack.count(), 0);

    // Above everything drawn, also what is drawn after it.
    f.scene.setMode(DiagramScene::ModeRectangle);
    f.drag(QPointF(0, 0), QPointF(200, 200));
    // items(point) lists the topmost item first, so the note stays above a rectangle drawn later
    // that covers it.
    QCOMPARE(f.scene.items(QPointF(35, 45)).first(), note);
}

void TestDiagramScene::noteIsRecordedOnceWithText()
{
    NoteFixture f;
    DiagramTextItem *note = f.placeNote(QPointF(10, 10));
    note->setPlainText(QStringLiteral("crack"));
    QTextCursor cursor = note->textCursor();
    // All text is selected so that the clearing of the selection on leave can be checked.
    cursor.select(QTextCursor::Document);
    note->setTextCursor(cursor);

    f.leave(note);
    QCOMPARE(f.undoStack.count(), 1);
    // Leaving ends editing and records the note once.
    QCOMPARE(note->textInteractionFlags(), Qt::NoTextInteraction);
    QVERIFY(!note->textCursor().hasSelection());

    // Opened again and left again: still one insertion.
    QGraphicsSceneMouseEvent doubleClick(QEvent::GraphicsSceneMouseDoubleClick);
    doubleClick.setButton(Qt::LeftButton);
    // Sent straight to the note, the double click reopens it for editing without adding a command.
    f.scene.sendEvent(note, &doubleClick);
    QCOMPARE(note->textInteractionFlags(), Qt::TextEditorInteraction);
    f.leave(note);
    QCOMPARE(f.undoStack.count(), 1);

    f.undoStack.undo();
    // Undo takes the note out of the scene without deleting it, so redo can return it in place.
    QCOMPARE(note->scene(), nullptr);
    f.undoStack.redo();
    QCOMPARE(note->scene(), &f.scene);
    QCOMPARE(note->pos(), QPointF(10, 10));
}

void TestDiagramScene::emptyNoteIsDropped()
{
    NoteFixture f;
    // The note is held by QPointer so its deletion can be seen.
    QPointer<DiagramTextItem> note = f.placeNote(QPointF(10, 10));
    f.leave(note);
    QVERIFY(f.scene.items().isEmpty());
    QCOMPARE(f.undoStack.count(), 0);
    // The empty note is deleted later, so the check waits for the event loop.
    QTRY_VERIFY(note.isNull());
}

void TestDiagramScene::emptiedRecordedNoteStaysUndoable()
{
    NoteFixture f;
    QPointer<DiagramTextItem> note = f.placeNote(QPointF(10, 10));
    note->setPlainText(QStringLiteral("pore"));
    f.leave(note);
    QCOMPARE(f.undoStack.count(), 1);

    // Editing is reopened by hand, because a double click is not needed to empty the text.
    note->setTextInteractionFlags(Qt::TextEditorInteraction);
    note->setPlainText(QString());
    f.leave(note);
    // Deferred deletions are flushed, so a scheduled deletion would show up here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A note the undo stack already holds is not deleted when emptied, and undo and redo still
    // work on it.
    QVERIFY(!note.isNull());
    f.undoStack.undo();
    QVERIFY(f.scene.items().isEmpty());
    f.undoStack.redo();
    QCOMPARE(note->scene(), &f.scene);
}

void TestDiagramScene::doubleClickThroughTheViewMakesOneItem()
{
    NoteFixture f;
    // A fixed scene rect keeps the mapping from scene to viewport stable.
    f.scene.setSceneRect(0, 0, 300, 200);
    f.scene.setMode(DiagramScene::ModeText);
    QGraphicsView view(&f.scene);
    view.show();
    view.activateWindow();
    // Input events go to the view only once its window is active.
    QVERIFY(QTest::qWaitForWindowActive(&view));
    const QPoint at = view.mapFromScene(QPointF(100, 100));
    doubleClick(view.viewport(), at);
    // The full double-click sequence places one note, not two.
    QCOMPARE(itemsOfType(f.scene, DiagramTextItem::Type).size(), 1);

    f.scene.setMode(DiagramScene::ModeLine);
    // In line mode both clicks make lines of length 0, which are dropped.
    doubleClick(view.viewport(), at + QPoint(0, 50));
    QVERIFY(itemsOfType(f.scene, QGraphicsLineItem::Type).isEmpty());

    // A measurement: one line of no length, recorded once.
    f.scene.setMode(DiagramScene::ModeMeasureLine);
    doubleClick(view.viewport(), at + QPoint(0, 80));
    const auto lines = itemsOfType(f.scene, MeasureLine::Type);
    QCOMPARE(lines.size(), 1);
    // A measurement of no length is kept, unlike a drawn line, and recorded once.
    QCOMPARE(static_cast<MeasureLine *>(lines.first())->line().length(), 0.0);
    QCOMPARE(f.undoStack.count(), 1);
}

void TestDiagramScene::measuringModesHandEventsToTheirTool_data()
{
    // The modes whose tool is kept from press to press; the others make a new one each time.
    QTest::addColumn<DiagramScene::Mode>("mode");
    QTest::addColumn<int>("slot");
    QTest::newRow("polyline") << DiagramScene::ModeMeasurePolyLine
                              << int(DiagramScene::PolyLineToolSlot);
    QTest::newRow("angle") << DiagramScene::ModeMeasureAngle << int(DiagramScene::AngleToolSlot);
}

void TestDiagramScene::measuringModesHandEventsToTheirTool()
{
    QFETCH(DiagramScene::Mode, mode);
    QFETCH(int, slot);
    ToolFixture f;
    QStringList otherLog;
    // Each slot gets a tool, but only the mode's own slot writes into f.log.
    for (int s = 0; s < DiagramScene::ToolSlotCount; ++s)
        f.install(DiagramScene::ToolSlot(s), false, s == slot ? &f.log : &otherLog);
    f.scene.setMode(mode);
    f.press(QPointF(10, 20));
    // The first left press makes the slot's tool current.
    QCOMPARE(f.scene.currentMeasureTool(), f.scene.measureTool(DiagramScene::ToolSlot(slot)));
    // The right press is not in the log, while the move and release that follow are.
    f.press(QPointF(5, 5), Qt::RightButton);
    f.move(QPointF(30, 40));
    f.release(QPointF(50, 60));
    // A second press goes to the same tool, which is kept between presses.
    f.press(QPointF(70, 80));

    QCOMPARE(f.log,
             QStringList({QStringLiteral("press 10,20 1"), QStringLiteral("move 30,40"),
                          QStringLiteral("release 50,60"), QStringLiteral("press 70,80 1")}));
    QVERIFY(otherLog.isEmpty());
    QVERIFY(f.scene.items().isEmpty());
    // No tool is deleted while measuring goes on.
    QCOMPARE(f.deleted, 0);

    f.scene.clearMeasureTools();
    // Clearing deletes the tool in every slot and leaves no current tool.
    QCOMPARE(f.deleted, int(DiagramScene::ToolSlotCount));
    QCOMPARE(f.scene.currentMeasureTool(), nullptr);
    for (int s = 0; s < DiagramScene::ToolSlotCount; ++s)
        QCOMPARE(f.scene.measureTool(DiagramScene::ToolSlot(s)), nullptr);
}

void TestDiagramScene::currentToolOutlivesModeChange()
{
    ToolFixture f;
    f.install(DiagramScene::AngleToolSlot);
    f.scene.setMode(DiagramScene::ModeMeasureAngle);
    f.press(QPointF(1, 1));
    // Press and release make the angle tool current and leave it in place.
    f.release(QPointF(2, 2));

    // Moves in another mode still reach it; in the default mode they do not.
    f.scene.setMode(DiagramScene::ModeText);
    // Logged: text mode passes moves on to the current tool; the move in default mode below is
    // not.
    f.move(QPointF(3, 3));
    f.scene.setMode(DiagramScene::ModeDefault);
    f.move(QPointF(4, 4));
    // A drawing in progress takes the moves and the release itself.
    f.scene.setMode(DiagramScene::ModeLine);
    // Neither the drag's moves nor its release appear in the log, because the line drawing takes
    // them.
    f.drag(QPointF(100, 100), QPointF(150, 100));
    f.scene.setMode(DiagramScene::ModeArrow);
    // With no drawing in progress, a release in arrow mode reaches the tool.
    f.release(QPointF(5, 5));
    // The calibration release is the calibration's own.
    f.scene.setMode(DiagramScene::ModeCalibrate);
    f.release(QPointF(6, 6));

    // The mode changes add no "abandon" entry.
    QCOMPARE(f.log, QStringList({QStringLiteral("press 1,1 1"), QStringLiteral("release 2,2"),
                                 QStringLiteral("move 3,3"), QStringLiteral("release 5,5")}));
    // The line drawn while the tool was current is still made.
    QCOMPARE(itemsOfType(f.scene, QGraphicsLineItem::Type).size(), 1);
}

void TestDiagramScene::toolEndingItsMeasurementClearsAllTools()
{
    ToolFixture f;
    f.install(DiagramScene::AngleToolSlot, true);
    f.install(DiagramScene::PolyLineToolSlot);
    f.scene.setMode(DiagramScene::ModeMeasureAngle);
    // The drag's release ends the angle measurement, and that also deletes the polyline tool, so 2
    // deletions are counted.
    f.drag(QPointF(0, 0), QPointF(10, 0));
    QCOMPARE(f.deleted, 2);
    QCOMPARE(f.scene.currentMeasureTool(), nullptr);
    for (int s = 0; s < DiagramScene::ToolSlotCount; ++s)
        QCOMPARE(f.scene.measureTool(DiagramScene::ToolSlot(s)), nullptr);
}

void TestDiagramScene::installingReplacesTheSlotsTool()
{
    ToolFixture f;
    f.install(DiagramScene::PolyLineToolSlot);
    f.scene.setMode(DiagramScene::ModeMeasurePolyLine);
    f.press(QPointF(0, 0));
    // Replacing the slot's tool deletes the old one, which was current, and leaves no current
    // tool.
    f.install(DiagramScene::PolyLineToolSlot);
    QCOMPARE(f.deleted, 1);
    QCOMPARE(f.scene.currentMeasureTool(), nullptr);
    f.move(QPointF(1, 1));
    // The later move reaches no tool, so only the first press is logged.
    QCOMPARE(f.log.size(), 1);
}

// Creates the application object the widget-based tests need and runs every slot.
QTEST_MAIN(TestDiagramScene)
#include "tst_diagramscene.moc"
