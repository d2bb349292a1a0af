#include "editortestsupport.h"
#include "testsupport.h"

#include "camdeskresources.h"
#include "measurecontext.h"
#include "photolistentry.h"
#include "previewwindow.h"

#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

using namespace EditorTest;

namespace {

// A camera photo on the editor's photo list.
struct CameraPhoto
{
    CameraPhoto(const ExifPicture &picture)
        : picture(picture)
        , path(list.dir.filePath(QStringLiteral("camera.jpg")))
    {
        writeFile(path, picture.bytes);
        list.entries.append(new PhotoListEntry(path));
    }

    // Opened, the magnification typed, and closed again.
    bool calibrate(const QString &magnification)
    {
        QPointer<PreviewWindow> window = list.open(0);
        magEditOf(window)->setText(magnification);
        return closeWindow(window);
    }

    ListFixture list;
    ExifPicture picture;
    QString path;
};

} // namespace

// A photo from a camera keeps its resolution in its Exif block only; the editor reads it there
// and writes a calibration into every resolution field the photo has.
class TestEditorExif : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void magnificationFromExif_data();
    void magnificationFromExif();
    void calibrationIsWrittenIntoExif_data();
    void calibrationIsWrittenIntoExif();
    void otherProgramsReadTheCalibration_data();
    void otherProgramsReadTheCalibration();
};

void TestEditorExif::initTestCase()
{
    camdeskInitResources();
    // The photos' magnifications below are those of a 96 dpi screen: 3780 dots per metre at 1.
    QCOMPARE(QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX(), 3780);
}

void TestEditorExif::magnificationFromExif_data()
{
    QTest::addColumn<bool>("bigEndian");
    QTest::addColumn<quint32>("numerator");
    QTest::addColumn<quint32>("denominator");
    QTest::addColumn<int>("unit"); // 0: no unit tag
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("measured"); // 300 pixels

    // 240 dpi, as a photo taken at 2.5 holds it: 9448 dots per metre, 2.5 times 3780 to the
    // nearest hundredth. 300 pixels at 2.5 x 96 dpi are 1.25 inch.
    QTest::newRow("240 dpi") << false << 240u << 1u << 2 << "2.50"
                             << "31.75 mm";
    QTest::newRow("240 dpi, big-endian") << true << 240u << 1u << 2 << "2.50"
                                         << "31.75 mm";
    QTest::newRow("240 dpi without a unit tag") << true << 2400u << 10u << 0 << "2.50"
                                                << "31.75 mm";
    // 378 per cm: 37800 per metre, ten times 3780.
    QTest::newRow("378 per cm") << false << 378u << 1u << 3 << "10.00"
                                << "7.94 mm";
    // 72 dpi: 2834 dots per metre, below 1; measured at thirty times them, 300 / 85020 m.
    QTest::newRow("72 dpi") << true << 72u << 1u << 2 << "None"
                            << "3.53 mm";
    // Nothing stated: nothing to measure with.
    QTest::newRow("unit none") << false << 72u << 1u << 1 << "None"
                               << "None";
}

void TestEditorExif::magnificationFromExif()
{
    QFETCH(bool, bigEndian);
    QFETCH(quint32, numerator);
    QFETCH(quint32, denominator);
    QFETCH(int, unit);
    QFETCH(QString, shown);
    QFETCH(QString, measured);

    CameraPhoto photo(ExifPicture(bigEndian, {numerator, denominator}, unit));
    PreviewWindow *window = photo.list.open(0);
    QCOMPARE(magEditOf(window)->text(), shown);
    QCOMPARE(measuredText(window, 300), measured);
}

void TestEditorExif::calibrationIsWrittenIntoExif_data()
{
    QTest::addColumn<bool>("bigEndian");
    QTest::addColumn<int>("unit"); // as the photo has it; 0: no unit tag
    QTest::addColumn<bool>("withJfif");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<quint32>("numerator");
    QTest::addColumn<quint32>("denominator");
    QTest::addColumn<int>("unitAfter"); // -1: still no unit tag

    // At 4.5 a photo has 17010 dots per metre: 432.05 dpi, closer than 170.1 per cm.
    QTest::newRow("4.5, inches") << false << 2 << false << "4.5" << 432u << 1u << 2;
    QTest::newRow("4.5, inches, big-endian") << true << 2 << false << "4.5" << 432u << 1u << 2;
    QTest::newRow("4.5, from centimetres") << true << 3 << false << "4.5" << 432u << 1u << 2;
    QTest::newRow("4.5, no unit tag") << false << 0 << false << "4.5" << 432u << 1u << -1;
    // At 10: 37800, exactly 378 per cm.
    QTest::newRow("10, from inches") << false << 2 << false << "10" << 378u << 1u << 3;
    QTest::newRow("10, centimetres, big-endian") << true << 3 << false << "10" << 378u << 1u << 3;
    // Without a unit tag the block counts in inches: 378 per cm are 960.12 dpi.
    QTest::newRow("10, no unit tag") << true << 0 << false << "10" << 48006u << 50u << -1;
    QTest::newRow("4.5, a JFIF header as well") << false << 2 << true << "4.5" << 432u << 1u << 2;
    QTest::newRow("10, a JFIF header as well") << true << 2 << true << "10" << 378u << 1u << 3;
}

void TestEditorExif::calibrationIsWrittenIntoExif()
{
    QFETCH(bool, bigEndian);
    QFETCH(int, unit);
    QFETCH(bool, withJfif);
    QFETCH(QString, typed);
    QFETCH(quint32, numerator);
    QFETCH(quint32, denominator);
    QFETCH(int, unitAfter);

    CameraPhoto photo(ExifPicture(bigEndian, {300, 1}, unit, withJfif));
    const QImage pixelsBefore(photo.path);
    QVERIFY(photo.calibrate(typed));

    const QByteArray after = readFile(photo.path);
    const ExifPicture::Rational written{numerator, denominator};
    QCOMPARE(photo.picture.xResolution(after), written);
    QCOMPARE(photo.picture.yResolution(after), written);
    QCOMPARE(photo.picture.unit(after), unitAfter);
    // Changed in place: no JFIF header added, no other byte of Exif, profile, comment or
    // picture changed.
    QCOMPARE(after.size(), photo.picture.bytes.size());
    QCOMPARE(photo.picture.withoutResolution(after),
             photo.picture.withoutResolution(photo.picture.bytes));
    QCOMPARE(QImage(photo.path), pixelsBefore);
    if (withJfif) {
        // Qt reads the JFIF header only: it holds the same.
        QCOMPARE(QImage(photo.path).dotsPerMeterX(),
                 typed == QLatin1String("10") ? 37800 : int(432 / 0.0254));
    }

    // Opened again, the photo shows the magnification it was given.
    PreviewWindow *window = photo.list.open(0);
    QCOMPARE(magEditOf(window)->text(), QString::number(typed.toDouble(), 'f', 2));
}

void TestEditorExif::otherProgramsReadTheCalibration_data()
{
    QTest::addColumn<bool>("bigEndian");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("withJfif");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("resolution"); // as identify gives it

    QTest::newRow("4.5") << false << 2 << false << "4.5"
                         << "432 PixelsPerInch";
    QTest::newRow("4.5, big-endian") << true << 2 << false << "4.5"
                                     << "432 PixelsPerInch";
    QTest::newRow("10") << true << 2 << false << "10"
                        << "378 PixelsPerCentimeter";
    QTest::newRow("4.5, a JFIF header as well") << false << 3 << true << "4.5"
                                                << "432 PixelsPerInch";
}

void TestEditorExif::otherProgramsReadTheCalibration()
{
    QFETCH(bool, bigEndian);
    QFETCH(int, unit);
    QFETCH(bool, withJfif);
    QFETCH(QString, typed);
    QFETCH(QString, resolution);

    const QString identify = QStandardPaths::findExecutable(QStringLiteral("identify"));
    if (identify.isEmpty())
        QSKIP("ImageMagick's identify is not installed");
    CameraPhoto photo(ExifPicture(bigEndian, {300, 1}, unit, withJfif));
    QVERIFY(photo.calibrate(typed));

    QProcess run;
    run.start(identify, {QStringLiteral("-format"), QStringLiteral("%x %U"), photo.path});
    QVERIFY(run.waitForFinished(30000));
    QCOMPARE(run.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(run.readAllStandardOutput()).trimmed(), resolution);
}

QTEST_MAIN(TestEditorExif)
#include "tst_editorexif.moc"
