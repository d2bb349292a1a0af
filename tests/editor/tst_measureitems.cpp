#include "itempainting.h"
#include "measureangle.h"
#include "measurecircle.h"
#include "measurehalfcircle.h"
#include "measureline.h"
#include "scenefixture.h"

#include <QtMath>
#include <QtTest>

#include <cmath>
#include <limits>

// The expected texts are worked out by hand from the geometry and the picture's pixels per
// metre (the working is beside each case), never with the editor's own arithmetic.
namespace {

// A picture whose pixels per metre and magnification are as given.
struct Picture : SceneFixture
{
    Picture(float pixelsPerMeter, double magnification, int unit = UnitMM)
    {
        MeasureContext *context = scene.measureContext();
        context->pixelsPerMeter = pixelsPerMeter;
        context->magnification = magnification;
        measureStyle.unit = unit;
    }

    template<typename Item>
    Item *add(const QLineF &line)
    {
        auto *item = new Item(&scene);
        scene.addItem(item);
        item->setLine(line);
        return item;
    }
    MeasureAngle *addAngle(const QPointF &vertex, const QPointF &a, const QPointF &b)
    {
        auto *item = new MeasureAngle(&scene);
        scene.addItem(item);
        item->setLines(vertex, a, b);
        return item;
    }
};

const float notANumber = std::numeric_limits<float>::quiet_NaN();
const float infinity = std::numeric_limits<float>::infinity();

} // namespace

class TestMeasureItems : public QObject
{
    Q_OBJECT

private slots:
    void lineText_data();
    void lineText();
    void lineDrawing_data();
    void lineDrawing();
    void lineFollowsUnitAndCalibration();
    void circleText_data();
    void circleText();
    void circleGeometry_data();
    void circleGeometry();
    void angleText_data();
    void angleText();
    void angleArcAndText();
    void angleWithoutSecondArm();
    void paintingStaysInsideTheBounds_data();
    void paintingStaysInsideTheBounds();
    void styleIsCopiedWhenMade();
    void itemTypes();
};

void TestMeasureItems::lineText_data()
{
    QTest::addColumn<float>("pixelsPerMeter");
    QTest::addColumn<double>("magnification");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value"); // measuredLength, 0 when not known

    const QLineF along(0, 0, 378, 0);
    // 378 pixels at 3780 per metre: 0.1 m.
    QTest::newRow("mm") << 3780.0f << 1.0 << int(UnitMM) << along << "100.00 mm" << 100.0;
    QTest::newRow("cm") << 3780.0f << 1.0 << int(UnitCM) << along << "10.00 cm" << 10.0;
    QTest::newRow("pixel") << 3780.0f << 1.0 << int(UnitPixel) << along << "378.00 pixel" << 378.0;
    // 100 mm / 25.4 mm per inch = 3.937 inch.
    QTest::newRow("inch") << 3780.0f << 1.0 << int(UnitInch) << along << "3.94 inch"
                          << 100.0 / 25.4;
    // A 3-4-5 triangle: 500 pixels; 500 / 3780 m = 132.275 mm.
    const QLineF slant(10, 20, 310, 420);
    QTest::newRow("slant mm") << 3780.0f << 1.0 << int(UnitMM) << slant << "132.28 mm"
                              << 500000.0 / 3780;
    QTest::newRow("slant cm") << 3780.0f << 1.0 << int(UnitCM) << slant << "13.23 cm"
                              << 50000.0 / 3780;
    // 500 / (3780 * 0.0254) = 5.2077 inch.
    QTest::newRow("slant inch") << 3780.0f << 1.0 << int(UnitInch) << slant << "5.21 inch"
                                << 500 / (3780 * 0.0254);
    // Drawn backwards, the length is the same.
    QTest::newRow("backwards") << 3780.0f << 1.0 << int(UnitMM) << QLineF(310, 420, 10, 20)
                               << "132.28 mm" << 500000.0 / 3780;
    // Photo taken at 2.5: 9450 per metre; 945 pixels are 0.1 m.
    QTest::newRow("magnified") << 9450.0f << 2.5 << int(UnitMM) << QLineF(0, 0, 0, 945)
                               << "100.00 mm" << 100.0;
    // Uncalibrated (below 1): thirty times the pixels per metre, 500 / 113400 m = 4.409 mm.
    QTest::newRow("uncalibrated") << 3780.0f << 0.5 << int(UnitMM) << slant << "4.41 mm"
                                  << 500000.0 / 113400;
    QTest::newRow("just below 1") << 3780.0f << 0.99986 << int(UnitCM) << along << "0.33 cm"
                                  << 37800.0 / 113400;
    QTest::newRow("uncalibrated pixel")
        << 3780.0f << 0.5 << int(UnitPixel) << slant << "500.00 pixel" << 500.0;
    // Two decimals, rounded to nearest: 2 pixels are 0.5291 mm, 1 pixel 0.2646 mm.
    QTest::newRow("rounds up") << 3780.0f << 1.0 << int(UnitMM) << QLineF(0, 0, 2, 0) << "0.53 mm"
                               << 2000.0 / 3780;
    QTest::newRow("rounds down") << 3780.0f << 1.0 << int(UnitMM) << QLineF(0, 0, 1, 0) << "0.26 mm"
                                 << 1000.0 / 3780;
    QTest::newRow("fraction of a pixel")
        << 3780.0f << 1.0 << int(UnitPixel) << QLineF(0.25, 0, 0.75, 0) << "0.50 pixel" << 0.5;
    QTest::newRow("zero length") << 3780.0f << 1.0 << int(UnitMM) << QLineF(40, 40, 40, 40)
                                 << "0.00 mm" << 0.0;
    // No scale to measure with: an unreadable picture (0 per metre) or absurd values.
    QTest::newRow("unreadable") << 0.0f << 0.0 << int(UnitMM) << along << "None" << 0.0;
    QTest::newRow("unreadable pixel")
        << 0.0f << 0.0 << int(UnitPixel) << along << "378.00 pixel" << 378.0;
    QTest::newRow("negative") << -3780.0f << 1.0 << int(UnitCM) << along << "None" << 0.0;
    QTest::newRow("infinite") << infinity << double(infinity) << int(UnitInch) << along << "None"
                              << 0.0;
    QTest::newRow("not a number") << notANumber << double(notANumber) << int(UnitMM) << along
                                  << "None" << 0.0;
    QTest::newRow("no length at no scale")
        << 0.0f << 0.0 << int(UnitMM) << QLineF(5, 5, 5, 5) << "None" << 0.0;
}

void TestMeasureItems::lineText()
{
    QFETCH(float, pixelsPerMeter);
    QFETCH(double, magnification);
    QFETCH(int, unit);
    QFETCH(QLineF, line);
    QFETCH(QString, text);
    QFETCH(double, value);

    Picture picture(pixelsPerMeter, magnification, unit);
    MeasureLine *item = picture.add<MeasureLine>(line);
    QCOMPARE(ItemPainting(item).allText(), text);
    if (text == QLatin1String("None"))
        QVERIFY(std::isnan(item->measuredLength()));
    else
        QVERIFY2(std::abs(item->measuredLength() - value) < 1e-4,
                 qPrintable(QString::number(item->measuredLength(), 'g', 10)));
}

void TestMeasureItems::lineDrawing_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<QLineF>("tick1");
    QTest::addColumn<QLineF>("tick2");
    QTest::addColumn<QPointF>("textSide"); // unit direction from the line to its text

    QTest::newRow("right") << QLineF(0, 0, 378, 0) << QLineF(0, -8, 0, 8) << QLineF(378, -8, 378, 8)
                           << QPointF(0, 1);
    // Pointing down (angle 270): the ticks are horizontal and the text lies left of the line.
    QTest::newRow("down") << QLineF(10, 10, 10, 110) << QLineF(18, 10, 2, 10)
                          << QLineF(18, 110, 2, 110) << QPointF(-1, 0);
    // Right to left (angle 180): the text is upside down above the line.
    QTest::newRow("left") << QLineF(300, 50, 100, 50) << QLineF(300, 58, 300, 42)
                          << QLineF(100, 58, 100, 42) << QPointF(0, -1);
}

void TestMeasureItems::lineDrawing()
{
    QFETCH(QLineF, line);
    QFETCH(QLineF, tick1);
    QFETCH(QLineF, tick2);
    QFETCH(QPointF, textSide);

    Picture picture(3780.0f, 1.0);
    const ItemPainting recorder(picture.add<MeasureLine>(line));
    const auto near = [](const QLineF &a, const QLineF &b) {
        return QLineF(a.p1(), b.p1()).length() < 1e-6 && QLineF(a.p2(), b.p2()).length() < 1e-6;
    };
    QCOMPARE(recorder.painted.lines.size(), 3);
    QVERIFY(near(recorder.lines().at(0), line));
    QVERIFY(near(recorder.lines().at(1), tick1));
    QVERIFY(near(recorder.lines().at(2), tick2));

    // The text is centred along the line and lies beside it, on the side the line's turn
    // gives; "right" is the plain case: under the line.
    QCOMPARE(recorder.painted.texts.size(), 1);
    const QRectF text = recorder.painted.texts.first().rect;
    const QPointF offset = text.center() - line.center();
    const QPointF along = (line.p2() - line.p1()) / line.length();
    QVERIFY2(std::abs(QPointF::dotProduct(offset, along)) < 2.0, "text not centred");
    QVERIFY(QPointF::dotProduct(offset, textSide) > 2.0);
    QCOMPARE(recorder.painted.texts.first().pen.color(), QColor(Qt::blue));
}

void TestMeasureItems::lineFollowsUnitAndCalibration()
{
    Picture picture(3780.0f, 1.0);
    MeasureLine *item = picture.add<MeasureLine>(QLineF(0, 0, 378, 0));
    QCOMPARE(ItemPainting(item).allText(), QStringLiteral("100.00 mm"));
    picture.measureStyle.unit = UnitInch;
    QCOMPARE(ItemPainting(item).allText(), QStringLiteral("3.94 inch"));
    // Calibrated at 2: 378 pixels are half of 0.1 m; 50 mm = 1.9685 inch.
    picture.scene.measureContext()->pixelsPerMeter = 7560.0f;
    picture.scene.measureContext()->magnification = 2.0;
    QCOMPARE(ItemPainting(item).allText(), QStringLiteral("1.97 inch"));
    QCOMPARE(item->line(), QLineF(0, 0, 378, 0));
}

void TestMeasureItems::circleText_data()
{
    QTest::addColumn<float>("pixelsPerMeter");
    QTest::addColumn<double>("magnification");
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("radius"); // in pixels
    QTest::addColumn<QString>("text");

    // At 10000 per metre a pixel is 0.1 mm: radius 50 pixels = 5 mm,
    // circumference 2 * 5 * pi = 31.4159, area 25 * pi = 78.5398.
    QTest::newRow("mm") << 10000.0f << 2.65 << int(UnitMM) << 50.0
                        << "R=5.00 mm\nC=31.42 mm\nS=78.54 mm^2";
    // 0.5 cm: 3.14159 cm and 0.785398 cm^2.
    QTest::newRow("cm") << 10000.0f << 2.65 << int(UnitCM) << 50.0
                        << "R=0.50 cm\nC=3.14 cm\nS=0.79 cm^2";
    // 5 mm / 25.4 = 0.19685 inch; 1.23685 inch; 0.121737 inch^2.
    QTest::newRow("inch") << 10000.0f << 2.65 << int(UnitInch) << 50.0
                          << "R=0.20 inch\nC=1.24 inch\nS=0.12 inch^2";
    // 100 pi = 314.159, 2500 pi = 7853.98.
    QTest::newRow("pixel") << 10000.0f << 2.65 << int(UnitPixel) << 50.0
                           << "R=50.00 pixel\nC=314.16 pixel\nS=7853.98 pixel^2";
    // 3.78 pixels at 3780 per metre: 1 mm, 6.2832 mm, 3.1416 mm^2.
    QTest::newRow("1 mm") << 3780.0f << 1.0 << int(UnitMM) << 3.78
                          << "R=1.00 mm\nC=6.28 mm\nS=3.14 mm^2";
    // Uncalibrated: 113400 per metre; 113.4 pixels = 1 mm.
    QTest::newRow("uncalibrated") << 3780.0f << 0.5 << int(UnitMM) << 113.4
                                  << "R=1.00 mm\nC=6.28 mm\nS=3.14 mm^2";
    QTest::newRow("radius 0") << 3780.0f << 1.0 << int(UnitMM) << 0.0
                              << "R=0.00 mm\nC=0.00 mm\nS=0.00 mm^2";
    QTest::newRow("unreadable") << 0.0f << 0.0 << int(UnitMM) << 50.0 << "R=None\nC=None\nS=None";
}

void TestMeasureItems::circleText()
{
    QFETCH(float, pixelsPerMeter);
    QFETCH(double, magnification);
    QFETCH(int, unit);
    QFETCH(double, radius);
    QFETCH(QString, text);

    Picture picture(pixelsPerMeter, magnification, unit);
    // The same circle, by its diameter and by its radius, in a slanted direction.
    const QPointF centre(200, 150);
    const QPointF toEdge = QPointF(0.6, -0.8) * radius;
    auto *diameter = picture.add<MeasureCircle>(QLineF(centre - toEdge, centre + toEdge));
    auto *byRadius = picture.add<MeasureHalfCircle>(QLineF(centre, centre + toEdge));
    QCOMPARE(ItemPainting(diameter).allText(), text);
    QCOMPARE(ItemPainting(byRadius).allText(), text);
}

void TestMeasureItems::circleGeometry_data()
{
    QTest::addColumn<bool>("byRadius");
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<QRectF>("circle");
    QTest::newRow("diameter") << false << QLineF(0, 0, 100, 0) << QRectF(0, -50, 100, 100);
    QTest::newRow("radius") << true << QLineF(0, 0, 100, 0) << QRectF(-100, -100, 200, 200);
    QTest::newRow("diameter slanted")
        << false << QLineF(10, 10, 40, 50) << QRectF(25 - 25, 30 - 25, 50, 50);
    QTest::newRow("radius slanted")
        << true << QLineF(10, 10, 40, 50) << QRectF(10 - 50, 10 - 50, 100, 100);
}

void TestMeasureItems::circleGeometry()
{
    QFETCH(bool, byRadius);
    QFETCH(QLineF, line);
    QFETCH(QRectF, circle);

    Picture picture(3780.0f, 1.0);
    MeasureCircle *item
        = byRadius ? picture.add<MeasureHalfCircle>(line) : picture.add<MeasureCircle>(line);
    const ItemPainting recorder(item);
    QCOMPARE(recorder.lines(), QList<QLineF>({line}));
    QCOMPARE(recorder.ellipses(), QList<QRectF>({circle}));
    // The three values stand in the middle of the circle.
    QCOMPARE(recorder.painted.texts.size(), 3);
    QRectF text;
    for (const RecordedText &part : recorder.painted.texts)
        text = text.isNull() ? part.rect : text.united(part.rect);
    QVERIFY(QLineF(text.center(), circle.center()).length() < 3.0);
}

void TestMeasureItems::angleText_data()
{
    QTest::addColumn<QPointF>("vertex");
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<QString>("text");

    // Counter-clockwise on the screen (y grows downwards) from the first arm to the second.
    const QPointF v(100, 100);
    QTest::newRow("acute") << v << QPointF(200, 100) << QPointF(200, 0) << "45.00";
    QTest::newRow("right") << v << QPointF(200, 100) << QPointF(100, 0) << "90.00";
    QTest::newRow("obtuse") << v << QPointF(200, 100) << QPointF(0, 0) << "135.00";
    QTest::newRow("straight") << v << QPointF(200, 100) << QPointF(0, 100) << "180.00";
    QTest::newRow("reflex") << v << QPointF(200, 100) << QPointF(100, 200) << "270.00";
    QTest::newRow("reflex of 315") << v << QPointF(200, 100) << QPointF(200, 200) << "315.00";
    // The same arms the other way round: 360 - 90.
    QTest::newRow("clockwise right") << v << QPointF(100, 0) << QPointF(200, 100) << "270.00";
    // atan(4 / 3) = 53.1301 degrees.
    QTest::newRow("3-4-5") << v << QPointF(103, 100) << QPointF(103, 96) << "53.13";
    // From an arm at atan(4 / 3) to one at 180 - atan(3 / 4): 90 degrees.
    QTest::newRow("turned right angle") << v << QPointF(103, 96) << QPointF(96, 97) << "90.00";
    QTest::newRow("collinear, same way") << v << QPointF(150, 150) << QPointF(300, 300) << "0.00";
    // Directions that differ only in their last bit must not read as a full turn.
    QTest::newRow("collinear, last bit")
        << QPointF(0, 0) << QPointF(1, 2) << QPointF(2, 4) << "0.00";
    QTest::newRow("collinear, opposite") << v << QPointF(150, 150) << QPointF(50, 50) << "180.00";
    QTest::newRow("second arm on the vertex' side")
        << v << QPointF(200, 100) << QPointF(300, 100) << "0.00";
}

void TestMeasureItems::angleText()
{
    QFETCH(QPointF, vertex);
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(QString, text);

    // The angle has no unit and no scale: the unit and the calibration change nothing.
    for (int unit : {UnitMM, UnitInch}) {
        Picture picture(unit == UnitMM ? 3780.0f : 0.0f, 1.0, unit);
        MeasureAngle *item = picture.addAngle(vertex, a, b);
        const ItemPainting recorder(item);
        QCOMPARE(recorder.allText(), text);
        QCOMPARE(recorder.lines(), QList<QLineF>({QLineF(vertex, a), QLineF(vertex, b)}));
    }
}

void TestMeasureItems::angleArcAndText()
{
    // A right angle with a first arm of 200 pixels: the arc has a radius of 50 and spans the
    // quarter from the first arm (pointing right) to the second (pointing up).
    Picture picture(3780.0f, 1.0);
    const ItemPainting recorder(
        picture.addAngle(QPointF(100, 100), QPointF(300, 100), QPointF(100, 40)));
    // The value begins at the vertex, under the first arm.
    const QRectF text = recorder.painted.texts.first().rect;
    QVERIFY(text.left() >= 100 && text.left() < 105);
    QVERIFY(text.top() >= 100 && text.top() < 110);
    QCOMPARE(recorder.painted.paths.size(), 1);
    const QRectF arc = recorder.painted.paths.first().boundingRect();
    // The outline of the stroked arc, 2 pixels wide.
    QVERIFY2(std::abs(arc.left() - 99) < 1.5 && std::abs(arc.top() - 49) < 1.5
                 && std::abs(arc.right() - 151) < 1.5 && std::abs(arc.bottom() - 101) < 1.5,
             qPrintable(QStringLiteral("%1 %2 %3 %4")
                            .arg(arc.left())
                            .arg(arc.top())
                            .arg(arc.right())
                            .arg(arc.bottom())));
}

void TestMeasureItems::angleWithoutSecondArm()
{
    Picture picture(3780.0f, 1.0);
    const ItemPainting recorder(
        picture.addAngle(QPointF(10, 10), QPointF(60, 10), QPointF(10, 10)));
    QCOMPARE(recorder.lines(), QList<QLineF>({QLineF(10, 10, 60, 10)}));
    QVERIFY(recorder.painted.paths.isEmpty());
    QVERIFY(recorder.painted.texts.isEmpty());
}

void TestMeasureItems::paintingStaysInsideTheBounds_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QPointF>("p1");
    QTest::addColumn<QPointF>("p2");
    QTest::addColumn<QPointF>("p3"); // the angle's second arm

    const QPointF none;
    QTest::newRow("line") << int(MeasureLine::Type) << QPointF(50, 50) << QPointF(400, 130) << none;
    QTest::newRow("short line") << int(MeasureLine::Type) << QPointF(50, 50) << QPointF(53, 49)
                                << none;
    QTest::newRow("line upwards") << int(MeasureLine::Type) << QPointF(50, 300) << QPointF(60, 20)
                                  << none;
    QTest::newRow("small circle") << int(MeasureCircle::Type) << QPointF(50, 50) << QPointF(52, 52)
                                  << none;
    QTest::newRow("radius circle")
        << int(MeasureHalfCircle::Type) << QPointF(200, 200) << QPointF(300, 150) << none;
    // A reflex angle whose arc swings out past both arms.
    QTest::newRow("reflex angle") << int(MeasureAngle::Type) << QPointF(200, 200)
                                  << QPointF(400, 200) << QPointF(200, 400);
    QTest::newRow("acute angle") << int(MeasureAngle::Type) << QPointF(200, 200)
                                 << QPointF(100, 150) << QPointF(120, 190);
}

void TestMeasureItems::paintingStaysInsideTheBounds()
{
    QFETCH(int, type);
    QFETCH(QPointF, p1);
    QFETCH(QPointF, p2);
    QFETCH(QPointF, p3);

    Picture picture(3780.0f, 1.0);
    QGraphicsItem *item = nullptr;
    if (type == MeasureLine::Type)
        item = picture.add<MeasureLine>(QLineF(p1, p2));
    else if (type == MeasureCircle::Type)
        item = picture.add<MeasureCircle>(QLineF(p1, p2));
    else if (type == MeasureHalfCircle::Type)
        item = picture.add<MeasureHalfCircle>(QLineF(p1, p2));
    else
        item = picture.addAngle(p1, p2, p3);
    const QRectF painted = ItemPainting(item).bounds();
    const QRectF bounds = item->sceneBoundingRect();
    QVERIFY2(bounds.contains(painted),
             qPrintable(QStringLiteral("painted %1,%2 %3x%4 in %5,%6 %7x%8")
                            .arg(painted.x())
                            .arg(painted.y())
                            .arg(painted.width())
                            .arg(painted.height())
                            .arg(bounds.x())
                            .arg(bounds.y())
                            .arg(bounds.width())
                            .arg(bounds.height())));
}

void TestMeasureItems::styleIsCopiedWhenMade()
{
    Picture picture(3780.0f, 1.0);
    picture.measureStyle.pen.setColor(Qt::darkGreen);
    picture.measureStyle.pen.setWidth(5);
    picture.measureStyle.textColor = Qt::magenta;
    MeasureLine *line = picture.add<MeasureLine>(QLineF(0, 0, 100, 0));
    MeasureAngle *angle = picture.addAngle(QPointF(0, 50), QPointF(100, 50), QPointF(0, 0));

    picture.measureStyle.pen.setColor(Qt::yellow);
    picture.measureStyle.textColor = Qt::cyan;
    for (QGraphicsItem *item :
         {static_cast<QGraphicsItem *>(line), static_cast<QGraphicsItem *>(angle)}) {
        const ItemPainting painting(item);
        for (const RecordedLine &line : painting.painted.lines) {
            QCOMPARE(line.pen.color(), QColor(Qt::darkGreen));
            QCOMPARE(line.pen.width(), 5);
        }
        QCOMPARE(painting.painted.texts.first().pen.color(), QColor(Qt::magenta));
    }
}

void TestMeasureItems::itemTypes()
{
    Picture picture(3780.0f, 1.0);
    QCOMPARE(picture.add<MeasureLine>(QLineF())->type(), 65546);
    QCOMPARE(picture.add<MeasureCircle>(QLineF())->type(), 65548);
    QCOMPARE(picture.add<MeasureHalfCircle>(QLineF())->type(), 65549);
    QCOMPARE(picture.addAngle(QPointF(), QPointF(), QPointF())->type(), 65550);
    // Measurements cannot be picked up or moved.
    for (QGraphicsItem *item : picture.scene.items())
        QCOMPARE(item->flags(), QGraphicsItem::GraphicsItemFlags());
}

QTEST_MAIN(TestMeasureItems)
#include "tst_measureitems.moc"
