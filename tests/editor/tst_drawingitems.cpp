/*
 * Tests the drawing items Arrow and DiagramTextItem, and the undo command AddCommand, with Qt
 * Test. The arrow tests set a line and then check the head polygon, the painted pixels, the bounds
 * and the shape. The command tests push onto a QUndoStack and follow the item through undo, redo,
 * a new push and the stack's destruction. The note test sends focus and double-click events
 * through a scene.
 */
#include "addcommand.h"
#include "arrow.h"
#include "diagramtextitem.h"

#include <QFocusEvent>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QUndoStack>
#include <QtMath>
#include <QtTest>

#include <cmath>

namespace {

// An item that tells when it is deleted.
class TrackedItem : public QGraphicsRectItem
{
public:
    // The flag must outlive the item, since the destructor writes through the pointer.
    explicit TrackedItem(bool *deleted)
        : QGraphicsRectItem(0, 0, 10, 10)
        , deleted(deleted)
    { }
    // Lets a test see whether the stack, a command or the scene destroyed the item.
    ~TrackedItem() override { *deleted = true; }

private:
    bool *deleted;
};

// The z part of the 2D cross product: its sign tells on which side of a the vector b lies.
qreal cross(const QPointF &a, const QPointF &b)
{
    return a.x() * b.y() - a.y() * b.x();
}

// Angle in degrees between two directions, 0 to 180.
qreal degreesBetween(const QPointF &a, const QPointF &b)
{
    // atan2(cross, dot) gives the signed angle, and qAbs folds it into 0 to 180; a=(1,0), b=(0,1)
    // gives atan2(1, 0), which is 90 degrees.
    return qRadiansToDegrees(qAbs(std::atan2(cross(a, b), QPointF::dotProduct(a, b))));
}

} // namespace

class TestDrawingItems : public QObject
{
    Q_OBJECT

private slots:
    void arrowHeadGeometry_data();
    void arrowHeadGeometry();
    void arrowHeadNeedsLength_data();
    void arrowHeadNeedsLength();
    void arrowPaintsInItsPenColour();
    void arrowBoundsHoldItsHead();
    void itemTypes();

    void commandInsertsAndRemoves();
    void commandOwnsItemOnlyWhileUndone();
    void noteEditingEndsAndResumes();
};

void TestDrawingItems::arrowHeadGeometry_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::newRow("right") << QLineF(10, 10, 110, 10);
    QTest::newRow("left") << QLineF(110, 10, 10, 10);
    QTest::newRow("down") << QLineF(10, 10, 10, 110);
    QTest::newRow("up") << QLineF(10, 110, 10, 10);
    QTest::newRow("diagonal") << QLineF(0, 0, 70, -40);
    // The line is 1.5 long, just past the length at which a head appears, yet its corners must
    // still lie 20 pixels from the tip.
    QTest::newRow("short") << QLineF(5, 5, 6.5, 5);
}

void TestDrawingItems::arrowHeadGeometry()
{
    QFETCH(QLineF, line);
    Arrow arrow;
    arrow.setLine(line);
    const QPolygonF head = arrow.head();
    QCOMPARE(head.size(), 3);
    QCOMPARE(head.at(0), line.p2());

    // Angles are measured against the shaft pointing back from the tip toward p1.
    const QPointF back = line.p1() - line.p2();
    const QPointF side1 = head.at(1) - line.p2();
    const QPointF side2 = head.at(2) - line.p2();
    // Corners 20 pixels from the tip, about 18 degrees off the shaft, one on each side.
    QVERIFY(qAbs(QLineF(QPointF(), side1).length() - 20.0) < 1e-9);
    QVERIFY(qAbs(QLineF(QPointF(), side2).length() - 20.0) < 1e-9);
    QVERIFY2(qAbs(degreesBetween(back, side1) - 18.0) < 0.5,
             qPrintable(QString::number(degreesBetween(back, side1))));
    QVERIFY2(qAbs(degreesBetween(back, side2) - 18.0) < 0.5,
             qPrintable(QString::number(degreesBetween(back, side2))));
    // Cross products of opposite sign put the two corners on opposite sides of the shaft.
    QVERIFY(cross(back, side1) * cross(back, side2) < 0);
}

void TestDrawingItems::arrowHeadNeedsLength_data()
{
    QTest::addColumn<qreal>("length");
    QTest::addColumn<bool>("hasHead");
    // The head appears somewhere between a length of 1 and a length of 1.5.
    QTest::newRow("0") << 0.0 << false;
    QTest::newRow("1") << 1.0 << false;
    QTest::newRow("1.5") << 1.5 << true;
}

void TestDrawingItems::arrowHeadNeedsLength()
{
    QFETCH(qreal, length);
    QFETCH(bool, hasHead);
    Arrow arrow;
    arrow.setLine(QLineF(40, 40, 40 + length, 40));
    QCOMPARE(!arrow.head().isEmpty(), hasHead);

    // What is painted: the filled head reaches 19 pixels behind the tip.
    QImage image(80, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    arrow.setPen(QPen(Qt::black, 1));
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    arrow.paint(&painter, &option);
    painter.end();
    // The head reaches about 20 * cos 18 = 19 pixels back. With length 1.5 the tip is at 41.5, so
    // the head spans x from about 22.5 up, covering x 30. With no head, the shaft never reaches x
    // 30.
    QCOMPARE(image.pixelColor(30, 40) == QColor(Qt::black), hasHead);
}

void TestDrawingItems::arrowPaintsInItsPenColour()
{
    Arrow arrow;
    arrow.setLine(QLineF(10, 50, 90, 50));
    arrow.setPen(QPen(QColor(0, 0, 255), 2));
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    arrow.paint(&painter, &option);
    painter.end();

    // Inside the head, off the shaft: filled with the pen's colour.
    QCOMPARE(image.pixelColor(80, 52), QColor(0, 0, 255));
    QCOMPARE(image.pixelColor(80, 48), QColor(0, 0, 255));
    QCOMPARE(image.pixelColor(40, 50), QColor(0, 0, 255));
    // x 40 is behind the head, so 5 pixels off the shaft must still be white.
    QCOMPARE(image.pixelColor(40, 45), QColor(Qt::white));
}

void TestDrawingItems::arrowBoundsHoldItsHead()
{
    Arrow arrow;
    arrow.setLine(QLineF(50, 50, 51.5, 50));
    const QRectF bounds = arrow.boundingRect();
    for (const QPointF &corner : arrow.head())
        QVERIFY(bounds.contains(corner));
    // (45, 50) lies 6.5 pixels behind the tip, past the 1.5-pixel shaft, so only the head can put
    // it in the shape.
    QVERIFY(arrow.shape().contains(QPointF(45, 50)));
}

void TestDrawingItems::itemTypes()
{
    // QGraphicsItem::UserType is 65536, so these types are UserType + 4 and UserType + 3.
    QCOMPARE(Arrow().type(), 65540);
    QCOMPARE(DiagramTextItem().type(), 65539);
}

void TestDrawingItems::commandInsertsAndRemoves()
{
    QGraphicsScene scene;
    QUndoStack stack;
    auto *item = new QGraphicsRectItem(0, 0, 5, 5);
    item->setPos(12, 34);
    item->setFlag(QGraphicsItem::ItemIsSelectable);
    auto *other = scene.addRect(0, 0, 5, 5);
    other->setFlag(QGraphicsItem::ItemIsSelectable);
    other->setSelected(true);

    stack.push(new AddCommand(item, &scene));
    QCOMPARE(item->scene(), &scene);
    // Pushing the command leaves no other item selected.
    QVERIFY(scene.selectedItems().isEmpty());
    QCOMPARE(stack.count(), 1);

    stack.undo();
    QCOMPARE(item->scene(), nullptr);
    item->setPos(99, 99);
    stack.redo();
    QCOMPARE(item->scene(), &scene);
    // Redo puts back the position the item had when the command was pushed, not the one set while
    // it was undone.
    QCOMPARE(item->pos(), QPointF(12, 34));
}

void TestDrawingItems::commandOwnsItemOnlyWhileUndone()
{
    QGraphicsScene scene;
    bool firstDeleted = false;
    bool secondDeleted = false;
    {
        QUndoStack stack;
        stack.push(new AddCommand(new TrackedItem(&firstDeleted), &scene));
        stack.push(new AddCommand(new TrackedItem(&secondDeleted), &scene));
        stack.undo();
        QVERIFY(!secondDeleted);
        // A new insertion drops the undone command, and with it its item.
        stack.push(new AddCommand(new QGraphicsRectItem, &scene));
        QVERIFY(secondDeleted);
    }
    // The stack is gone; the item still in the scene is the scene's.
    QVERIFY(!firstDeleted);
    // The first and third items remain in the scene.
    QCOMPARE(scene.items().size(), 2);
}

void TestDrawingItems::noteEditingEndsAndResumes()
{
    QGraphicsScene scene;
    auto *note = new DiagramTextItem;
    note->setTextInteractionFlags(Qt::TextEditorInteraction);
    scene.addItem(note);
    QSignalSpy lost(note, &DiagramTextItem::lostFocus);

    QFocusEvent focusOut(QEvent::FocusOut);
    scene.sendEvent(note, &focusOut);
    // Losing focus turns editing off and emits lostFocus carrying the item itself.
    QCOMPARE(note->textInteractionFlags(), Qt::NoTextInteraction);
    QCOMPARE(lost.count(), 1);
    QCOMPARE(lost.at(0).at(0).value<DiagramTextItem *>(), note);

    QGraphicsSceneMouseEvent doubleClick(QEvent::GraphicsSceneMouseDoubleClick);
    doubleClick.setButton(Qt::LeftButton);
    scene.sendEvent(note, &doubleClick);
    // A left double-click turns text editing back on.
    QCOMPARE(note->textInteractionFlags(), Qt::TextEditorInteraction);
}

// The moc include is needed because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestDrawingItems)
#include "tst_drawingitems.moc"
