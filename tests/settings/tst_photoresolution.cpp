#include "photoresolution.h"
#include "testsupport.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Whole dots per inch or per centimetre: the reader gets back at most this far from what was
// written.
bool keptByJpeg(int dotsPerMeter)
{
    return qAbs(jpegResolutionRoundTrip(dotsPerMeter, dotsPerMeter).x() - dotsPerMeter) <= 100;
}

const int limit = static_cast<int>(PhotoResolution::maxDotsPerMeter);

using Check = PhotoResolution::MagnificationCheck;

} // namespace

Q_DECLARE_METATYPE(PhotoResolution::MagnificationCheck)

class TestPhotoResolution : public QObject
{
    Q_OBJECT

private slots:
    void everyValueUpToTheLimitIsKept();
    void aboveTheLimitValuesWrap();
    void holds_data();
    void holds();
    void maxMagnification_data();
    void maxMagnification();
    void checkMagnification_data();
    void checkMagnification();
};

void TestPhotoResolution::everyValueUpToTheLimitIsKept()
{
    // Near the top, where the writer's choice of unit matters, every value.
    for (int dpm = limit - 20000; dpm <= limit; ++dpm)
        QVERIFY2(keptByJpeg(dpm), qPrintable(QString::number(dpm)));
    for (int dpm = 1000; dpm < limit; dpm += 997)
        QVERIFY2(keptByJpeg(dpm), qPrintable(QString::number(dpm)));
}

void TestPhotoResolution::aboveTheLimitValuesWrap()
{
    // The limit is no guess: a few dots per metre above it the file names another resolution,
    // and so it does for many values below the centimetre field's end.
    int wrapped = 0;
    for (int dpm = limit + 1; dpm <= limit + 100; ++dpm)
        wrapped += keptByJpeg(dpm) ? 0 : 1;
    QVERIFY(wrapped > 0);
    for (int dpm : {2580138, 3000003, 4000019, 6553137, 6553549, 10000000})
        QVERIFY2(!keptByJpeg(dpm), qPrintable(QString::number(dpm)));
}

void TestPhotoResolution::holds_data()
{
    QTest::addColumn<double>("dotsPerMeter");
    QTest::addColumn<bool>("held");
    QTest::newRow("none at 96 dpi") << 1890.5 << true;
    QTest::newRow("the limit") << PhotoResolution::maxDotsPerMeter << true;
    QTest::newRow("above") << PhotoResolution::maxDotsPerMeter + 0.5 << false;
    QTest::newRow("centimetre field's end") << 6553500.0 << false;
    QTest::newRow("inf") << qInf() << false;
    QTest::newRow("nan") << qQNaN() << false;
}

void TestPhotoResolution::holds()
{
    QFETCH(double, dotsPerMeter);
    QFETCH(bool, held);
    QCOMPARE(PhotoResolution::holds(dotsPerMeter), held);
}

void TestPhotoResolution::maxMagnification_data()
{
    QTest::addColumn<int>("screen");
    QTest::newRow("96 dpi") << 3780;
    QTest::newRow("100 dpi") << 3937;
    QTest::newRow("144 dpi") << 5669;
    QTest::newRow("192 dpi") << 7559;
    QTest::newRow("odd") << 4099;
}

void TestPhotoResolution::maxMagnification()
{
    QFETCH(int, screen);
    const double highest = PhotoResolution::maxMagnification(screen);
    // Two decimals, as the boxes show it.
    QCOMPARE(qRound(highest * 100) / 100.0, highest);
    // A photo taken at it, as the main window takes one from a float, keeps it; a hundredth
    // more is not held.
    const double written = screen * double(float(highest)) + 0.5;
    QVERIFY(PhotoResolution::holds(written));
    QVERIFY(keptByJpeg(static_cast<int>(written)));
    QVERIFY(!PhotoResolution::holds(screen * (highest + 0.01) + 0.5));
}

void TestPhotoResolution::checkMagnification_data()
{
    QTest::addColumn<double>("magnification");
    QTest::addColumn<Check>("check");
    const double highest = PhotoResolution::highestMagnification();
    const float stored = float(highest);
    QTest::newRow("nan") << qQNaN() << Check::NotANumber;
    QTest::newRow("inf") << qInf() << Check::NotANumber;
    QTest::newRow("-inf") << -qInf() << Check::Uncalibrated;
    QTest::newRow("negative") << -2.0 << Check::Uncalibrated;
    QTest::newRow("0") << 0.0 << Check::Uncalibrated;
    QTest::newRow("none (0.5)") << 0.5 << Check::Uncalibrated;
    QTest::newRow("0.99") << 0.99 << Check::Uncalibrated;
    QTest::newRow("just below 1") << std::nextafter(1.0, 0.0) << Check::Uncalibrated;
    QTest::newRow("1") << 1.0 << Check::Usable;
    QTest::newRow("12.5") << 12.5 << Check::Usable;
    QTest::newRow("the highest") << highest << Check::Usable;
    QTest::newRow("the highest as kept") << double(stored) << Check::Usable;
    // Typed with more digits than a float keeps: what counts is what would be stored.
    const float next = std::nextafter(stored, std::numeric_limits<float>::infinity());
    QTest::newRow("stored as the highest")
        << double(stored) + 0.4 * (double(next) - double(stored)) << Check::Usable;
    QTest::newRow("stored as the next float above")
        << double(stored) + 0.6 * (double(next) - double(stored)) << Check::TooHigh;
    QTest::newRow("the next float above") << double(next) << Check::TooHigh;
    QTest::newRow("a hundredth more") << highest + 0.01 << Check::TooHigh;
    QTest::newRow("beyond any float") << 1e39 << Check::TooHigh;
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << Check::TooHigh;
}

void TestPhotoResolution::checkMagnification()
{
    QFETCH(double, magnification);
    QFETCH(Check, check);
    QCOMPARE(PhotoResolution::checkMagnification(magnification), check);
}

QTEST_GUILESS_MAIN(TestPhotoResolution)
#include "tst_photoresolution.moc"
