/*
 * Checks that a half-finished angle or continuous-line measurement is given up on Escape in the
 * view, on stepping to the next picture and on closing the window. ShownEditor shows a window on
 * two 300x200 photos and sends clicks to its view's viewport at scene points mapped to pixels, the
 * path a user's clicks take. halfMeasure leaves a tool in progress. The checks then use noTools,
 * item counts and the undo stack to see what was kept.
 */
#include "editortestsupport.h"
#include "testsupport.h"

#include "camdeskresources.h"
#include "diagramscene.h"
#include "measureangle.h"
#include "measureline.h"
#include "previewwindow.h"

#include <QGraphicsView>
#include <QUndoStack>
#include <QtTest>

using namespace EditorTest;

// Lets DiagramScene::Mode travel in QTest data columns.
Q_DECLARE_METATYPE(DiagramScene::Mode)

namespace {

// An editor window on the first of two photos, on the screen, measured through its view.
struct ShownEditor
{
    ShownEditor()
    {
        list.addPhoto(QStringLiteral("a.jpg"), capturedDotsPerMeter(2.0), QSize(300, 200));
        list.addPhoto(QStringLiteral("b.jpg"), capturedDotsPerMeter(2.0), QSize(300, 200));
        window = list.open(0);
        window->show();
        view = window->findChild<QGraphicsView *>();
    }

    DiagramScene *scene() const { return sceneOf(window); }
    // mapFromScene rounds to whole pixels, so a click lands near the scene point but not always on
    // it. For that reason the check below maps the clicked pixel back to the scene.
    QPoint at(qreal x, qreal y) const { return view->mapFromScene(QPointF(x, y)); }
    void click(qreal x, qreal y) const
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at(x, y));
    }
    // A half-done measurement: the angle's vertex and first arm, or two segments of a
    // continuous line.
    void halfMeasure(DiagramScene::Mode mode)
    {
        scene()->setMode(mode);
        click(50, 50);
        click(150, 50);
        // The third click gives the chain a second segment, so two segments are recorded before it
        // is given up. The angle stops after its vertex and first arm.
        if (mode == DiagramScene::ModeMeasurePolyLine)
            click(150, 150);
        // On failure, QVERIFY returns from this helper only.
        QVERIFY(scene()->currentMeasureTool());
    }
    bool noTools() const
    {
        // Checks every slot from 0 to ToolSlotCount - 1, and then the tool in progress.
        for (int slot = 0; slot < DiagramScene::ToolSlotCount; ++slot) {
            if (scene()->measureTool(DiagramScene::ToolSlot(slot)))
                return false;
        }
        return !scene()->currentMeasureTool();
    }
    int count(int type) const
    {
        int found = 0;
        // The bool comparison adds 0 or 1.
        for (QGraphicsItem *item : scene()->items())
            found += item->type() == type;
        return found;
    }

    ListFixture list;
    PreviewWindow *window;
    QGraphicsView *view;
};

} // namespace

class TestEditorMeasuring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void escapeInTheViewGivesUpTheMeasurement_data();
    void escapeInTheViewGivesUpTheMeasurement();
    void steppingGivesUpTheMeasurement_data();
    void steppingGivesUpTheMeasurement();
    void closingGivesUpTheMeasurement_data();
    void closingGivesUpTheMeasurement();
};

void TestEditorMeasuring::initTestCase()
{
    camdeskInitResources();
}

void TestEditorMeasuring::escapeInTheViewGivesUpTheMeasurement_data()
{
    QTest::addColumn<DiagramScene::Mode>("mode");
    QTest::addColumn<int>("kept"); // recorded items left
    // Nothing of an unfinished angle is kept, so the scene holds the photo alone.
    QTest::newRow("angle") << DiagramScene::ModeMeasureAngle << 0;
    // Clicks at three points: the first begins the chain, the next two add a segment each.
    QTest::newRow("continuous line") << DiagramScene::ModeMeasurePolyLine << 2;
}

void TestEditorMeasuring::escapeInTheViewGivesUpTheMeasurement()
{
    QFETCH(DiagramScene::Mode, mode);
    QFETCH(int, kept);
    ShownEditor editor;
    editor.halfMeasure(mode);
    QTest::keyClick(editor.view, Qt::Key_Escape);
    QVERIFY(editor.noTools());
    // The photo plus the kept segments. Each kept segment is one undo entry: 3 items and 2 entries
    // for the chain, 1 and 0 for the angle.
    QCOMPARE(editor.scene()->items().size(), 1 + kept);
    QCOMPARE(editor.scene()->undoStack()->count(), kept);

    // The next click starts afresh: a new angle, or a new chain.
    editor.click(200, 100);
    editor.click(250, 100);
    if (mode == DiagramScene::ModeMeasureAngle) {
        QCOMPARE(editor.count(MeasureAngle::Type), 1);
    } else {
        // It does not join on where the given-up chain ended.
        auto *latest = static_cast<MeasureLine *>(editor.scene()->items().first());
        QCOMPARE(latest->line().p1(), editor.view->mapToScene(editor.at(200, 100)));
    }
}

void TestEditorMeasuring::steppingGivesUpTheMeasurement_data()
{
    // Same rows as for Escape.
    escapeInTheViewGivesUpTheMeasurement_data();
}

void TestEditorMeasuring::steppingGivesUpTheMeasurement()
{
    QFETCH(DiagramScene::Mode, mode);
    ShownEditor editor;
    editor.halfMeasure(mode);
    // Discard answers the question about unsaved work that stepping raises.
    MessageBoxAnswerer discard(QMessageBox::Discard);
    QVERIFY(QMetaObject::invokeMethod(editor.window, "nextPic"));
    QCOMPARE(editor.window->shownRow(), 1);
    QVERIFY(editor.noTools());
    // The next picture starts with its photo only.
    QCOMPARE(editor.scene()->items().size(), 1);

    // Measuring goes on in the next picture with a new measurement of its own.
    editor.scene()->setMode(DiagramScene::ModeMeasureAngle);
    editor.click(60, 60);
    editor.click(160, 60);
    editor.click(60, 160);
    QCOMPARE(editor.count(MeasureAngle::Type), 1);
    QCOMPARE(editor.scene()->undoStack()->count(), 1);
}

void TestEditorMeasuring::closingGivesUpTheMeasurement_data()
{
    escapeInTheViewGivesUpTheMeasurement_data();
}

void TestEditorMeasuring::closingGivesUpTheMeasurement()
{
    QFETCH(DiagramScene::Mode, mode);
    ShownEditor editor;
    editor.halfMeasure(mode);
    MessageBoxAnswerer discard(QMessageBox::Discard);
    QVERIFY(closeWindow(editor.window));
    // One question for either row, even for the angle, which left nothing recorded.
    QCOMPARE(discard.texts.size(), 1);
    QVERIFY(editor.list.openWindows.isEmpty());
}

QTEST_MAIN(TestEditorMeasuring)
#include "tst_editormeasuring.moc"
