#include "editstyle.h"
#include "measurecontext.h"

#include <QtTest>

// Expected texts are worked out by hand from the picture's dots per metre, not with the
// context's own arithmetic.
class TestMeasureContext : public QObject
{
    Q_OBJECT

private slots:
    void startsAtTheScreenScale();
    void lengthInUnits_data();
    void lengthInUnits();
    void magnificationSetsPixelsPerMeter_data();
    void magnificationSetsPixelsPerMeter();
    void unitNamesTable();
    void unknownUnitGivesZero();
    void styleIsReadNotCopied();
};

void TestMeasureContext::startsAtTheScreenScale()
{
    EditStyle style;
    MeasureContext context(&style);
    QCOMPARE(context.dpi, 96);
    QCOMPARE(context.pixelsPerMeter, 3780.0f);
    // 96 dpi is 3779.5276 dots per metre, held as a float.
    QCOMPARE(context.screenDotsPerMeter(), 3779.52758f);
    QCOMPARE(context.magnification, 3780.0 / double(3779.52758f));
    QCOMPARE(context.measureStyle, &style);
}

void TestMeasureContext::lengthInUnits_data()
{
    QTest::addColumn<float>("pixelsPerMeter");
    QTest::addColumn<double>("magnification");
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("pixels");
    QTest::addColumn<QString>("text");

    // 378 pixels at 3780 per metre are 0.1 m.
    QTest::newRow("mm") << 3780.0f << 1.0 << int(UnitMM) << 378.0 << "100.00 mm";
    QTest::newRow("cm") << 3780.0f << 1.0 << int(UnitCM) << 378.0 << "10.00 cm";
    QTest::newRow("pixel") << 3780.0f << 1.0 << int(UnitPixel) << 378.0 << "378.00 pixel";
    // 100 mm / 25.4 = 3.937 inch
    QTest::newRow("inch") << 3780.0f << 1.0 << int(UnitInch) << 378.0 << "3.94 inch";
    // Uncalibrated: 30 x 3780 per metre, so 378 pixels are 10/3 mm.
    QTest::newRow("uncalibrated mm") << 3780.0f << 0.5 << int(UnitMM) << 378.0 << "3.33 mm";
    QTest::newRow("uncalibrated inch") << 3780.0f << 0.99 << int(UnitInch) << 378.0 << "0.13 inch";
    QTest::newRow("exactly 1 is calibrated") << 3780.0f << 1.0 << int(UnitMM) << 37.8 << "10.00 mm";
    // A photo taken at 2.5: 9450 per metre; 945 pixels are 100 mm.
    QTest::newRow("magnified") << 9450.0f << 2.5 << int(UnitMM) << 945.0 << "100.00 mm";
    QTest::newRow("zero length") << 3780.0f << 1.0 << int(UnitCM) << 0.0 << "0.00 cm";
    // Two decimals, rounded: 1 pixel at 3780 per metre is 0.2646 mm.
    QTest::newRow("rounded") << 3780.0f << 1.0 << int(UnitMM) << 1.0 << "0.26 mm";
}

void TestMeasureContext::lengthInUnits()
{
    QFETCH(float, pixelsPerMeter);
    QFETCH(double, magnification);
    QFETCH(int, unit);
    QFETCH(double, pixels);
    QFETCH(QString, text);

    EditStyle style;
    style.unit = unit;
    MeasureContext context(&style);
    context.pixelsPerMeter = pixelsPerMeter;
    context.magnification = magnification;
    QCOMPARE(context.formatLength(context.toUnit(pixels)), text);
}

void TestMeasureContext::magnificationSetsPixelsPerMeter_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("magnification");
    QTest::addColumn<float>("pixelsPerMeter");

    QTest::newRow("96 dpi, 2.5") << 96 << 2.5 << float(2.5 * double(3779.52758f));
    QTest::newRow("96 dpi, 0.9") << 96 << 0.9 << float(0.9 * double(3779.52758f));
    // The offscreen and Xvfb screens report 100 dpi: 3937.0079 dots per metre.
    QTest::newRow("100 dpi, 1") << 100 << 1.0 << 3937.00781f;
}

void TestMeasureContext::magnificationSetsPixelsPerMeter()
{
    QFETCH(int, dpi);
    QFETCH(double, magnification);
    QFETCH(float, pixelsPerMeter);

    EditStyle style;
    MeasureContext context(&style);
    context.dpi = dpi;
    context.setMagnification(magnification);
    QCOMPARE(context.magnification, magnification);
    QCOMPARE(context.pixelsPerMeter, pixelsPerMeter);
}

void TestMeasureContext::unitNamesTable()
{
    QCOMPARE(unitNames.size(), size_t(6));
    QCOMPARE(unitNames[UnitMM], QStringLiteral("mm"));
    QCOMPARE(unitNames[UnitCM], QStringLiteral("cm"));
    QCOMPARE(unitNames[UnitPixel], QStringLiteral("pixel"));
    QCOMPARE(unitNames[UnitInch], QStringLiteral("inch"));
    QCOMPARE(unitNames[4], QString(QChar(0x00A1)) + QChar(0x00E3));
    QVERIFY(unitNames[5].isNull());
}

void TestMeasureContext::unknownUnitGivesZero()
{
    EditStyle style;
    style.unit = 4;
    MeasureContext context(&style);
    QCOMPARE(context.toUnit(378.0), 0.0);
}

void TestMeasureContext::styleIsReadNotCopied()
{
    EditStyle style;
    MeasureContext context(&style);
    context.magnification = 1.0;
    QCOMPARE(context.formatLength(context.toUnit(378.0)), QStringLiteral("100.00 mm"));
    style.unit = UnitCM;
    style.pen.setColor(Qt::green);
    style.font.setPointSize(31);
    QCOMPARE(context.formatLength(context.toUnit(378.0)), QStringLiteral("10.00 cm"));
    QCOMPARE(context.pen().color(), QColor(Qt::green));
    QCOMPARE(context.font().pointSize(), 31);
}

QTEST_MAIN(TestMeasureContext)
#include "tst_measurecontext.moc"
