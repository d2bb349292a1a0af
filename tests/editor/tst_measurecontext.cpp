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
    void resolutionOfAFile_data();
    void resolutionOfAFile();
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
    // 3780 over 96 / 0.0254 = 3779.5276.
    QCOMPARE(context.magnification, 1.0001249923696518);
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

    // 2.5 * 96 dots per inch / 0.0254 m.
    QTest::newRow("96 dpi, 2.5") << 96 << 2.5 << 9448.8189f;
    QTest::newRow("96 dpi, 0.9") << 96 << 0.9 << 3401.5748f;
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

void TestMeasureContext::resolutionOfAFile_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("read"); // dots per metre in the file
    QTest::addColumn<double>("magnification");
    QTest::addColumn<int>("written"); // what keeps it in a file

    // A photo holds the screen's whole dots per metre (3780 at 96 dpi, 3937 at 100) times the
    // magnification; a JPEG gives them back to a whole dot per inch or centimetre.
    QTest::newRow("1.00 through a JPEG") << 96 << 3779 << 1.0 << 3780;
    QTest::newRow("1.00") << 96 << 3780 << 1.0 << 3780;
    QTest::newRow("2.50 through a JPEG") << 96 << 9448 << 2.5 << 9450;
    QTest::newRow("100.00") << 96 << 378000 << 100.0 << 378000;
    // 4.90 gives 18522, 486.46 dpi, held as 486 and read as 18503: 4.895 to the nearest
    // hundredth would be 4.89 or 4.90.
    QTest::newRow("4.90 through a JPEG") << 96 << 18503 << 4.9 << 18522;
    // 1.12 and 1.13 give 4234 and 4271 dots per metre, both held as 108 dpi.
    QTest::newRow("1.13 is held as 1.12 is") << 96 << 4251 << 1.12 << 4234;
    // Below 1 a picture is not calibrated, and its magnification is its dots per metre over
    // those of a photo taken at 1, the same whole number as above: a photo taken at "None"
    // reads back as 0.5, not as 1890 / 3779.53.
    QTest::newRow("None") << 96 << 1890 << 0.5 << 1890;
    QTest::newRow("None through a JPEG") << 96 << 1889 << 1889 / 3780.0 << 1889;
    QTest::newRow("0.99") << 96 << 3742 << 3742 / 3780.0 << 3742;
    QTest::newRow("None through a JPEG at 100 dpi") << 100 << 1968 << 1968 / 3937.0 << 1968;
    QTest::newRow("1.00 at 100 dpi") << 100 << 3937 << 1.0 << 3937;
    // 3937 * 1.01 = 3976.37.
    QTest::newRow("1.01 at 100 dpi") << 100 << 3976 << 1.01 << 3976;
}

void TestMeasureContext::resolutionOfAFile()
{
    QFETCH(int, dpi);
    QFETCH(int, read);
    QFETCH(double, magnification);
    QFETCH(int, written);

    EditStyle style;
    MeasureContext context(&style);
    context.dpi = dpi;
    context.readResolution(read);
    QCOMPARE(context.magnification, magnification);
    // Not calibrated: measured at thirty times the file's own dots per metre.
    if (magnification < 1.0)
        QCOMPARE(context.pixelsPerMeter, float(read));
    QVERIFY(context.hasScale());
    QCOMPARE(context.fileDotsPerMeter(), written);

    // A file that states no resolution gives no scale, and nothing to keep.
    context.readResolution(0);
    QVERIFY(!context.hasScale());
    QCOMPARE(context.formatLength(context.toUnit(100)), QStringLiteral("None"));
    QCOMPARE(context.fileDotsPerMeter(), 0);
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
