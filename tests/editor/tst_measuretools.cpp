/*
 * Qt Test cases drive a DiagramScene through the SceneFixture helpers (press, move, release,
 * click, drag) in each measuring mode. They check which items appear, their geometry while
 * dragging and when finished, how many undo steps get pushed, and whether the scene still holds a
 * measuring tool afterwards. Each _data slot feeds rows to the test of the same name through
 * QFETCH. ToolScene adds magnification 1.0, a tool check and an Escape helper on top of the
 * fixture. The last test sends real mouse input through a QGraphicsView, where the others send
 * events to the scene.
 */
#include "measureangle.h"
#include "measurecircle.h"
#include "measurehalfcircle.h"
#include "measureline.h"
#include "scenefixture.h"

#include <QGraphicsView>
#include <QKeyEvent>
#include <QtTest>

// Lets QTest data columns and QFETCH hold DiagramScene::Mode; addColumn<DiagramScene::Mode> needs
// the type registered as a metatype.
Q_DECLARE_METATYPE(DiagramScene::Mode)

namespace {

// Collects the scene's items whose type() equals Item::Type, in ascending stacking order; the
// static_cast relies on that type match. Returns an empty list when there is none.
template<typename Item>
QList<Item *> itemsOf(const QGraphicsScene &scene)
{
    QList<Item *> found;
    for (QGraphicsItem *item : scene.items(Qt::AscendingOrder)) {
        if (item->type() == Item::Type)
            found.append(static_cast<Item *>(item));
    }
    return found;
}

// Lines of every MeasureLine in ascending stacking order, so the expected lists in the tests are
// written in the order the segments were made.
QList<QLineF> linesOf(const QGraphicsScene &scene)
{
    QList<QLineF> lines;
    for (MeasureLine *line : itemsOf<MeasureLine>(scene))
        lines.append(line->line());
    return lines;
}

struct ToolScene : SceneFixture
{
    // Every test starts with magnification 1.0 on the scene's measure context.
    ToolScene() { scene.measureContext()->magnification = 1.0; }

    // True only when every tool slot from 0 to ToolSlotCount - 1 is empty and there is no current
    // measuring tool either.
    bool noTools() const
    {
        for (int slot = 0; slot < DiagramScene::ToolSlotCount; ++slot) {
            if (scene.measureTool(DiagramScene::ToolSlot(slot)))
                return false;
        }
        return !scene.currentMeasureTool();
    }
    // Sends the key straight to the scene, with no view in between; callers that need to know
    // whether the key was accepted build the event themselves.
    void pressEscape()
    {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&scene, &escape);
    }
    // The three presses of an angle, each followed by a release where it was pressed.
    void clickAngle(const QPointF &vertex, const QPointF &a, const QPointF &b)
    {
        // The move before each later click puts the pointer where the next press lands.
        scene.setMode(DiagramScene::ModeMeasureAngle);
        click(vertex);
        move(a);
        click(a);
        move(b);
        click(b);
    }
};

} // namespace

class TestMeasureTools : public QObject
{
    Q_OBJECT

private slots:
    void dragMakesOneRecordedItem_data();
    void dragMakesOneRecordedItem();
    void clickRecordsZeroLength_data();
    void clickRecordsZeroLength();
    void polylineAddsNoSegmentOfNoLength_data();
    void polylineAddsNoSegmentOfNoLength();
    void polylineSegmentsJoin();
    void polylineChainOutlivesOtherModes();
    void polylineChainEndsWithAnotherMeasurement();
    void angleByDragging();
    void angleByClicking();
    void angleClickOnVertexWaitsForTheFirstArm();
    void unfinishedAngleStaysWhenALineIsMeasured();
    void escapeAbandonsTheMeasurement_data();
    void escapeAbandonsTheMeasurement();
    void escapeWithoutMeasurementIsLeftToOthers();
    void oneUndoStepPerMeasurement();
    void angleFollowsThePointerThroughAView();
};

void TestMeasureTools::dragMakesOneRecordedItem_data()
{
    QTest::addColumn<DiagramScene::Mode>("mode");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("shownAtPress"); // or only once it has a length
    QTest::newRow("line") << DiagramScene::ModeMeasureLine << int(MeasureLine::Type) << true;
    QTest::newRow("polyline") << DiagramScene::ModeMeasurePolyLine << int(MeasureLine::Type)
                              << false;
    QTest::newRow("circle") << DiagramScene::ModeMeasureCircle << int(MeasureCircle::Type) << true;
    QTest::newRow("half circle") << DiagramScene::ModeMeasureHalfCircle
                                 << int(MeasureHalfCircle::Type) << true;
}

// Trace for a line: the press at (10, 10) shows a zero-length item, the move stretches it to (60,
// 30), and the release at (110, 10) sets its end. Nothing is recorded until the release. The
// polyline row shows nothing at the press.
void TestMeasureTools::dragMakesOneRecordedItem()
{
    QFETCH(DiagramScene::Mode, mode);
    QFETCH(int, type);
    QFETCH(bool, shownAtPress);
    ToolScene f;
    f.scene.setMode(mode);
    f.press(QPointF(10, 10));
    QCOMPARE(f.scene.items().size(), shownAtPress ? 1 : 0);
    if (shownAtPress)
        QCOMPARE(static_cast<QGraphicsLineItem *>(f.scene.items().first())->line(),
                 QLineF(10, 10, 10, 10));
    f.move(QPointF(60, 30));
    QCOMPARE(f.scene.items().size(), 1);
    // Each of the four item types is read here as a QGraphicsLineItem to compare its line().
    auto *item = static_cast<QGraphicsLineItem *>(f.scene.items().first());
    QCOMPARE(item->type(), type);
    QCOMPARE(item->line(), QLineF(10, 10, 60, 30));
    QCOMPARE(f.undoStack.count(), 0);
    f.release(QPointF(110, 10));

    // The release keeps the same item as the drag and pushes one undo step for it.
    QCOMPARE(f.scene.items(), QList<QGraphicsItem *>({item}));
    QCOMPARE(item->line(), QLineF(10, 10, 110, 10));
    QCOMPARE(f.undoStack.count(), 1);
    // The continuous line waits for its next segment; the others are done.
    QCOMPARE(f.noTools(), mode != DiagramScene::ModeMeasurePolyLine);
    // Finishing a measurement leaves the scene in the mode it was in.
    QCOMPARE(f.scene.mode(), mode);
}

// The continuous line is left out: its first click only marks where its chain begins (see the
// polyline rows).
void TestMeasureTools::clickRecordsZeroLength_data()
{
    QTest::addColumn<DiagramScene::Mode>("mode");
    QTest::newRow("line") << DiagramScene::ModeMeasureLine;
    QTest::newRow("circle") << DiagramScene::ModeMeasureCircle;
    QTest::newRow("half circle") << DiagramScene::ModeMeasureHalfCircle;
}

void TestMeasureTools::clickRecordsZeroLength()
{
    QFETCH(DiagramScene::Mode, mode);
    ToolScene f;
    f.scene.setMode(mode);
    f.click(QPointF(40, 40));
    QCOMPARE(f.scene.items().size(), 1);
    QCOMPARE(static_cast<QGraphicsLineItem *>(f.scene.items().first())->line(),
             QLineF(40, 40, 40, 40));
    QCOMPARE(f.undoStack.count(), 1);
}

// A gesture's first point is the press, its last the release, and the points between are moves.
void TestMeasureTools::polylineAddsNoSegmentOfNoLength_data()
{
    // Each gesture is a press, the moves and a release.
    QTest::addColumn<QList<QPolygonF>>("gestures");
    QTest::addColumn<QList<QLineF>>("segments");
    const auto gesture
        = [](std::initializer_list<QPointF> points) { return QPolygonF(QVector<QPointF>(points)); };
    // Two equal points: a press and a release at the same place with no move.
    const auto click = [&gesture](qreal x, qreal y) { return gesture({{x, y}, {x, y}}); };

    QTest::newRow("a click") << QList<QPolygonF>{click(40, 40)} << QList<QLineF>();
    // The first click marks where the chain begins.
    QTest::newRow("a click, then one elsewhere") << QList<QPolygonF>{click(40, 40), click(100, 40)}
                                                 << QList<QLineF>{QLineF(40, 40, 100, 40)};
    // The third click lands on the chain's end (50, 0), so it adds nothing; the fourth then joins
    // (50, 0) to (50, 50).
    QTest::newRow("a click where the chain ends")
        << QList<QPolygonF>{click(0, 0), click(50, 0), click(50, 0), click(50, 50)}
        << QList<QLineF>{QLineF(0, 0, 50, 0), QLineF(50, 0, 50, 50)};
    // Press at (40, 40), out to (60, 40) and back, release at (40, 40): the segment would have no
    // length, so nothing is made.
    QTest::newRow("dragged back to where it began")
        << QList<QPolygonF>{gesture({{40, 40}, {60, 40}, {40, 40}, {40, 40}})} << QList<QLineF>();
    // The second press is at (80, 80), but the segment would start at the chain's end (50, 0) and
    // end at the release (50, 0), so no second segment is made.
    QTest::newRow("a drag that ends where the chain ends")
        << QList<QPolygonF>{gesture({{0, 0}, {50, 0}}), gesture({{80, 80}, {60, 60}, {50, 0}})}
        << QList<QLineF>{QLineF(0, 0, 50, 0)};
}

// After every press, move and release, no zero-length line may be in the scene. At the end each
// segment is one item and one undo step.
void TestMeasureTools::polylineAddsNoSegmentOfNoLength()
{
    QFETCH(QList<QPolygonF>, gestures);
    QFETCH(QList<QLineF>, segments);
    ToolScene f;
    f.scene.setMode(DiagramScene::ModeMeasurePolyLine);
    // Not made, nor shown for a moment.
    const auto noneOfNoLength = [&f] {
        for (const QLineF &line : linesOf(f.scene)) {
            if (line.p1() == line.p2())
                return false;
        }
        return true;
    };
    for (const QPolygonF &gesture : gestures) {
        f.press(gesture.first());
        QVERIFY(noneOfNoLength());
        for (int i = 1; i < gesture.size() - 1; ++i) {
            f.move(gesture.at(i));
            QVERIFY(noneOfNoLength());
        }
        f.release(gesture.last());
        QVERIFY(noneOfNoLength());
    }
    QCOMPARE(linesOf(f.scene), segments);
    QCOMPARE(f.scene.items().size(), segments.size());
    QCOMPARE(f.undoStack.count(), segments.size());
}

void TestMeasureTools::polylineSegmentsJoin()
{
    ToolScene f;
    f.scene.setMode(DiagramScene::ModeMeasurePolyLine);
    f.press(QPointF(0, 0));
    f.release(QPointF(100, 0));
    // The second segment begins where the first ended, wherever it was pressed.
    f.press(QPointF(300, 300));
    f.move(QPointF(200, 200));
    // While dragging, the shown segment runs from where it was pressed. The release then moves its
    // start to the chain's end, giving (100, 0) to (100, 100).
    QCOMPARE(linesOf(f.scene).last(), QLineF(300, 300, 200, 200));
    f.release(QPointF(100, 100));
    // The drag pressed at (5, 5) also starts from the chain's end, (100, 100).
    f.drag(QPointF(5, 5), QPointF(0, 100));

    QCOMPARE(linesOf(f.scene), QList<QLineF>({QLineF(0, 0, 100, 0), QLineF(100, 0, 100, 100),
                                              QLineF(100, 100, 0, 100)}));
    QCOMPARE(f.undoStack.count(), 3);
    // A release with no segment in progress changes nothing.
    f.release(QPointF(50, 50));
    QCOMPARE(f.scene.items().size(), 3);
    QCOMPARE(f.undoStack.count(), 3);
}

// A drag in arrow mode does not end the chain: the next segment starts at (50, 0), not (10, 10).
// The count of 3 is the two segments plus one step from the arrow-mode drag.
void TestMeasureTools::polylineChainOutlivesOtherModes()
{
    ToolScene f;
    f.scene.setMode(DiagramScene::ModeMeasurePolyLine);
    f.drag(QPointF(0, 0), QPointF(50, 0));
    f.scene.setMode(DiagramScene::ModeArrow);
    f.drag(QPointF(0, 200), QPointF(100, 200));
    f.scene.setMode(DiagramScene::ModeMeasurePolyLine);
    f.drag(QPointF(10, 10), QPointF(50, 50));
    QCOMPARE(linesOf(f.scene), QList<QLineF>({QLineF(0, 0, 50, 0), QLineF(50, 0, 50, 50)}));
    QCOMPARE(f.undoStack.count(), 3);
}

// A circle measured in between ends the chain, so the next press at (10, 10) starts a new one.
void TestMeasureTools::polylineChainEndsWithAnotherMeasurement()
{
    ToolScene f;
    f.scene.setMode(DiagramScene::ModeMeasurePolyLine);
    f.drag(QPointF(0, 0), QPointF(50, 0));
    f.scene.setMode(DiagramScene::ModeMeasureCircle);
    f.drag(QPointF(200, 200), QPointF(220, 200));
    f.scene.setMode(DiagramScene::ModeMeasurePolyLine);
    f.drag(QPointF(10, 10), QPointF(50, 50));
    QCOMPARE(linesOf(f.scene), QList<QLineF>({QLineF(0, 0, 50, 0), QLineF(10, 10, 50, 50)}));
}

// The first arm ends where the press is released (200, 100), not at the move. While the angle
// waits for its second arm it takes hover events, and the second arm follows the pointer. The
// third press fixes that arm and turns hover off.
void TestMeasureTools::angleByDragging()
{
    ToolScene f;
    f.scene.setMode(DiagramScene::ModeMeasureAngle);
    f.press(QPointF(100, 100));
    f.move(QPointF(150, 100));
    f.release(QPointF(200, 100));
    MeasureAngle *angle = itemsOf<MeasureAngle>(f.scene).value(0);
    QVERIFY(angle);
    QCOMPARE(angle->firstArm(), QLineF(100, 100, 200, 100));
    QVERIFY(angle->acceptHoverEvents());
    QCOMPARE(f.undoStack.count(), 0);

    f.move(QPointF(120, 20));
    QCOMPARE(angle->secondArm(), QLineF(100, 100, 120, 20));
    f.press(QPointF(100, 0));
    QVERIFY(!angle->acceptHoverEvents());
    // The move and the release after the third press leave both arms as they are; only then is the
    // angle recorded, as one undo step.
    f.move(QPointF(7, 7)); // between the third press and its release nothing moves
    f.release(QPointF(300, 300));

    QCOMPARE(angle->firstArm(), QLineF(100, 100, 200, 100));
    QCOMPARE(angle->secondArm(), QLineF(100, 100, 100, 0));
    QCOMPARE(f.undoStack.count(), 1);
    QVERIFY(f.noTools());
    QCOMPARE(f.scene.items().size(), 1);
}

void TestMeasureTools::angleByClicking()
{
    ToolScene f;
    f.clickAngle(QPointF(50, 50), QPointF(150, 50), QPointF(50, 150));
    const QList<MeasureAngle *> angles = itemsOf<MeasureAngle>(f.scene);
    QCOMPARE(angles.size(), 1);
    QCOMPARE(angles.first()->firstArm(), QLineF(50, 50, 150, 50));
    QCOMPARE(angles.first()->secondArm(), QLineF(50, 50, 50, 150));
    QCOMPARE(f.undoStack.count(), 1);
    QVERIFY(f.noTools());

    // The next angle starts afresh.
    f.clickAngle(QPointF(0, 0), QPointF(10, 0), QPointF(0, 10));
    QCOMPARE(itemsOf<MeasureAngle>(f.scene).size(), 2);
    QCOMPARE(f.undoStack.count(), 2);
}

// A click at the vertex does not make a first arm. The press at (150, 150) is ignored, and its
// release at (200, 100) gives the first arm.
void TestMeasureTools::angleClickOnVertexWaitsForTheFirstArm()
{
    ToolScene f;
    f.scene.setMode(DiagramScene::ModeMeasureAngle);
    f.click(QPointF(100, 100));
    MeasureAngle *angle = itemsOf<MeasureAngle>(f.scene).value(0);
    QVERIFY(angle);
    // A press now does not start anything; the release that follows fixes the first arm.
    f.press(QPointF(150, 150));
    f.release(QPointF(200, 100));
    QCOMPARE(angle->firstArm(), QLineF(100, 100, 200, 100));
    f.move(QPointF(100, 40));
    QCOMPARE(angle->secondArm(), QLineF(100, 100, 100, 40));
    QCOMPARE(itemsOf<MeasureAngle>(f.scene).size(), 1);
}

// Measuring a line while an angle has only one arm drops the angle's tool but keeps its item,
// unrecorded. The one undo step is the line.
void TestMeasureTools::unfinishedAngleStaysWhenALineIsMeasured()
{
    ToolScene f;
    f.scene.setMode(DiagramScene::ModeMeasureAngle);
    f.drag(QPointF(100, 100), QPointF(200, 100));
    f.scene.setMode(DiagramScene::ModeMeasureLine);
    f.drag(QPointF(0, 300), QPointF(100, 300));
    QVERIFY(f.noTools());
    QCOMPARE(itemsOf<MeasureAngle>(f.scene).size(), 1);
    QCOMPARE(f.undoStack.count(), 1);
    // A later angle is a new one.
    f.clickAngle(QPointF(0, 0), QPointF(10, 0), QPointF(0, 10));
    QCOMPARE(itemsOf<MeasureAngle>(f.scene).size(), 2);
}

// pressAgain leaves a press at (80, 80) and a move to (90, 90) with no release. itemsLeft is also
// the number of undo steps expected before Escape.
void TestMeasureTools::escapeAbandonsTheMeasurement_data()
{
    QTest::addColumn<DiagramScene::Mode>("mode");
    QTest::addColumn<QList<QPointF>>("clicks"); // press and release at each
    QTest::addColumn<bool>("pressAgain"); // a press left without its release
    QTest::addColumn<int>("itemsLeft");

    const QList<QPointF> none;
    QTest::newRow("angle with its vertex")
        << DiagramScene::ModeMeasureAngle << QList<QPointF>({{10, 10}}) << false << 0;
    QTest::newRow("angle with one arm")
        << DiagramScene::ModeMeasureAngle << QList<QPointF>({{10, 10}, {50, 10}}) << false << 0;
    QTest::newRow("angle at its last press")
        << DiagramScene::ModeMeasureAngle << QList<QPointF>({{10, 10}, {50, 10}}) << true << 0;
    // Recorded segments stay; the chain ends.
    QTest::newRow("continuous line between segments")
        << DiagramScene::ModeMeasurePolyLine << QList<QPointF>({{10, 10}, {50, 10}, {50, 50}})
        << false << 2;
    QTest::newRow("continuous line in a segment")
        << DiagramScene::ModeMeasurePolyLine << QList<QPointF>({{10, 10}, {50, 10}}) << true << 1;
    QTest::newRow("line in its drag") << DiagramScene::ModeMeasureLine << none << true << 0;
    QTest::newRow("circle in its drag") << DiagramScene::ModeMeasureCircle << none << true << 0;
}

// Escape drops the tools and the unrecorded items and pushes no undo step. The late release
// changes nothing, and a new drag in continuous-line mode starts its own chain at (200, 200).
// Undoing every step then empties the scene, so no item is left outside the undo stack.
void TestMeasureTools::escapeAbandonsTheMeasurement()
{
    QFETCH(DiagramScene::Mode, mode);
    QFETCH(QList<QPointF>, clicks);
    QFETCH(bool, pressAgain);
    QFETCH(int, itemsLeft);

    ToolScene f;
    f.scene.setMode(mode);
    for (const QPointF &at : clicks)
        f.click(at);
    if (pressAgain) {
        f.press(QPointF(80, 80));
        f.move(QPointF(90, 90));
    }
    const int recorded = f.undoStack.count();
    f.pressEscape();

    QVERIFY(f.noTools());
    QCOMPARE(f.scene.items().size(), itemsLeft);
    QCOMPARE(f.undoStack.count(), recorded);
    QCOMPARE(recorded, itemsLeft);
    // Whatever follows starts a new measurement: for a continuous line a new chain.
    f.release(QPointF(90, 90));
    QCOMPARE(f.scene.items().size(), itemsLeft);
    f.scene.setMode(DiagramScene::ModeMeasurePolyLine);
    f.drag(QPointF(200, 200), QPointF(300, 200));
    QCOMPARE(linesOf(f.scene).last(), QLineF(200, 200, 300, 200));
    // Every item left is undoable.
    while (f.undoStack.canUndo())
        f.undoStack.undo();
    QVERIFY(f.scene.items().isEmpty());
}

// With the line already finished there is nothing in progress: the scene leaves the key event
// unaccepted for others.
void TestMeasureTools::escapeWithoutMeasurementIsLeftToOthers()
{
    ToolScene f;
    f.scene.setMode(DiagramScene::ModeMeasureLine);
    f.drag(QPointF(0, 0), QPointF(50, 0));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&f.scene, &escape);
    // Nothing to give up: the finished line stays and the key is not taken.
    QVERIFY(!escape.isAccepted());
    QCOMPARE(f.scene.items().size(), 1);
    QCOMPARE(f.undoStack.count(), 1);
}

// Six measurements, one undo step each; the continuous line counts two, one per segment. The
// second polyline drag starts at the chain's end, giving (50, 120) to (50, 170).
void TestMeasureTools::oneUndoStepPerMeasurement()
{
    ToolScene f;
    f.scene.setMode(DiagramScene::ModeMeasureLine);
    f.drag(QPointF(0, 0), QPointF(50, 0));
    f.scene.setMode(DiagramScene::ModeMeasureCircle);
    f.drag(QPointF(0, 20), QPointF(50, 20));
    f.scene.setMode(DiagramScene::ModeMeasureHalfCircle);
    f.drag(QPointF(0, 40), QPointF(50, 40));
    f.clickAngle(QPointF(0, 60), QPointF(50, 60), QPointF(0, 100));
    f.scene.setMode(DiagramScene::ModeMeasurePolyLine);
    f.drag(QPointF(0, 120), QPointF(50, 120));
    f.drag(QPointF(0, 120), QPointF(50, 170));
    QCOMPARE(f.undoStack.count(), 6);
    const QList<QGraphicsItem *> made = f.scene.items(Qt::AscendingOrder);
    QCOMPARE(made.size(), 6);

    // Each undo takes away the latest measurement only.
    for (int i = made.size() - 1; i >= 0; --i) {
        f.undoStack.undo();
        QCOMPARE(made.at(i)->scene(), nullptr);
        QCOMPARE(f.scene.items().size(), i);
    }
    while (f.undoStack.canRedo())
        f.undoStack.redo();
    QCOMPARE(f.scene.items(Qt::AscendingOrder), made);
}

// Clicks go to the viewport in widget coordinates from mapFromScene, which rounds to whole pixels.
// That is why the expected points map the clicked pixel back to the scene.
void TestMeasureTools::angleFollowsThePointerThroughAView()
{
    ToolScene f;
    f.scene.setSceneRect(0, 0, 400, 300);
    f.scene.setMode(DiagramScene::ModeMeasureAngle);
    QGraphicsView view(&f.scene);
    view.resize(500, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QWidget *viewport = view.viewport();
    const auto at = [&view](qreal x, qreal y) { return view.mapFromScene(QPointF(x, y)); };

    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at(100, 100));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at(200, 100));
    // No button held: the view reports the move because the angle asks for hover events.
    QTest::mouseMove(viewport, at(100, 20));
    MeasureAngle *angle = itemsOf<MeasureAngle>(f.scene).value(0);
    QVERIFY(angle);
    QTRY_COMPARE_WITH_TIMEOUT(angle->secondArm().p2(), view.mapToScene(at(100, 20)), 5000);
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at(100, 20));
    QCOMPARE(f.undoStack.count(), 1);
    QCOMPARE(angle->firstArm(), QLineF(QPointF(100, 100), view.mapToScene(at(200, 100))));
}

// QTEST_MAIN creates the application and runs each private slot; the moc include supplies the
// Q_OBJECT code for a class declared in this file.
QTEST_MAIN(TestMeasureTools)
#include "tst_measuretools.moc"
