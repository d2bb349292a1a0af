#include "editortestsupport.h"
#include "itempainting.h"
#include "testsupport.h"

#include "camdeskresources.h"
#include "diagramscene.h"
#include "globelsettings.h"
#include "magdialog.h"
#include "measurecontext.h"
#include "measureline.h"
#include "photolistentry.h"
#include "photoresolution.h"
#include "previewwindow.h"

#include <QCheckBox>
#include <QGraphicsView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

using namespace EditorTest;

namespace {

// An editor on one photo taken at the given magnification (0.5 for "None").
struct Editor
{
    // At 0 the photo states no resolution.
    explicit Editor(double takenAt)
    {
        const QString path = list.addPhoto(QStringLiteral("photo.jpg"),
                                           capturedDotsPerMeter(takenAt), QSize(400, 300));
        if (takenAt == 0.0 && !dropResolution(path))
            qWarning("cannot drop the resolution of %s", qPrintable(path));
        window = list.open(0);
        GlobelSettings::instance()->setSystemMagnification(3.0f);
    }

    QAction *entry(const QString &text) const
    {
        auto *button = window->findChild<QToolButton *>(QStringLiteral("calibrationButton"));
        return menuEntry(button->menu(), text);
    }
    // A straight-line measurement of the given length in pixels, along the top of the picture.
    MeasureLine *measure(qreal pixels)
    {
        DiagramScene *scene = sceneOf(window);
        scene->setMode(DiagramScene::ModeMeasureLine);
        drag(scene, QPointF(10, 10), QPointF(10 + pixels, 10));
        return static_cast<MeasureLine *>(scene->items().first());
    }
    QString shown(MeasureLine *line) const { return ItemPainting(line).allText(); }

    ListFixture list;
    PreviewWindow *window;
};

// The length in millimetres of pixels on a photo taken at a magnification, from the screen's
// resolution alone: a pixel of the screen is 25.4 mm / dpi, magnified.
QString millimetres(double pixels, double magnification)
{
    return QString::number(pixels / (magnification * screenDotsPerMeter()) * 1000.0, 'f', 2)
           + QStringLiteral(" mm");
}

// The highest magnification the photo's resolution field holds on this screen.
// 65535 dots per inch are 2580118 dots per metre; a photo at 96 dpi has 3780 at
// magnification 1, at 100 dpi 3937.
double highestAtTheScreen()
{
    return QPixmap(1, 1).logicalDpiX() == 96 ? 682.57 : 655.35;
}

// Answers the magnification input dialog with value, or cancels it when value is 0.
std::unique_ptr<DialogAnswer<QInputDialog>> answerMagnification(double value,
                                                                QStringList *seen = nullptr)
{
    return std::make_unique<DialogAnswer<QInputDialog>>([=](QInputDialog *dialog) {
        if (seen) {
            *seen << dialog->windowTitle() << dialog->labelText()
                  << QString::number(dialog->doubleValue())
                  << QString::number(dialog->doubleMinimum())
                  << QString::number(dialog->doubleMaximum())
                  << QString::number(dialog->doubleDecimals());
        }
        if (value == 0.0) {
            dialog->reject();
            return;
        }
        dialog->setDoubleValue(value);
        dialog->accept();
    });
}

} // namespace

class TestEditorCalibration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void setPictureMagnification();
    void setPictureMagnificationCancelledOrTooHigh_data();
    void setPictureMagnificationCancelledOrTooHigh();
    void setCaptureMagnification_data();
    void setCaptureMagnification();
    void resetPictureMagnification();
    void resetCaptureMagnification();
    void calibrationEntryStartsCalibrating();
    void calibrationThroughTheWindow_data();
    void calibrationThroughTheWindow();
    void typedMagnification_data();
    void typedMagnification();
    void typedTextAndMeasurementAgree_data();
    void typedTextAndMeasurementAgree();
    void refusedTypingIsToldAndTakenBack();
    void highestIsTheSameAsTheCapturesAt100Dpi();
    void editorDoesNotFollowTheCaptureMagnification();
};

void TestEditorCalibration::initTestCase()
{
    camdeskInitResources();
}

void TestEditorCalibration::setPictureMagnification()
{
    Editor editor(0.5);
    MeasureLine *line = editor.measure(300);
    QCOMPARE(magEditOf(editor.window)->text(), QStringLiteral("None"));
    // Uncalibrated: thirty times the stored scale, which is half the screen's.
    QCOMPARE(editor.shown(line), millimetres(300, 0.5 * 30));

    QStringList seen;
    auto answer = answerMagnification(2.5, &seen);
    QSignalSpy capture(GlobelSettings::instance(), &GlobelSettings::MagnificationChanged);
    editor.entry(QStringLiteral("Set Picture Magnification"))->trigger();
    QVERIFY(answer->answered);
    QCOMPARE(seen,
             QStringList({QStringLiteral("Set Picture Maginification"),
                          QStringLiteral("Input accurate magnification; otherwise measurement "
                                         "value will not be correct!\n\n Set "
                                         "magnification:(1.00~9999.99)"),
                          "1", "1", "9999.99", "2"}));
    QCOMPARE(magEditOf(editor.window)->text(), QStringLiteral("2.50"));
    QCOMPARE(contextOf(editor.window)->magnification, 2.5);
    QCOMPARE(contextOf(editor.window)->pixelsPerMeter, float(2.5 * screenDotsPerMeter()));
    // The measurement made before shows the new scale.
    QCOMPARE(editor.shown(line), millimetres(300, 2.5));
    QCOMPARE(capture.count(), 0);
}

void TestEditorCalibration::setPictureMagnificationCancelledOrTooHigh_data()
{
    QTest::addColumn<double>("answer");
    QTest::addColumn<bool>("told");
    QTest::addColumn<double>("kept");
    const double highest = highestAtTheScreen();
    QTest::newRow("cancelled") << 0.0 << false << 2.0;
    // No photo's resolution holds it: 5000 * 3780 dots per metre is past 65535 dots per inch.
    QTest::newRow("too high") << 5000.0 << true << 2.0;
    QTest::newRow("highest plus a hundredth") << highest + 0.01 << true << 2.0;
    QTest::newRow("highest") << highest << false << highest;
}

void TestEditorCalibration::setPictureMagnificationCancelledOrTooHigh()
{
    QFETCH(double, answer);
    QFETCH(bool, told);
    QFETCH(double, kept);
    Editor editor(2.0);
    MessageBoxAnswerer boxes;
    auto input = answerMagnification(answer);
    editor.entry(QStringLiteral("Set Picture Magnification"))->trigger();
    QVERIFY(input->answered);
    QCOMPARE(boxes.texts.size(), told ? 1 : 0);
    if (told)
        QVERIFY2(boxes.texts.first().contains(QLatin1String("more than a photo can hold")),
                 qPrintable(boxes.texts.first()));
    QCOMPARE(magEditOf(editor.window)->text(), QString::number(kept, 'f', 2));
    // Read back from the box, as a float.
    QCOMPARE(contextOf(editor.window)->magnification, double(float(kept)));
}

void TestEditorCalibration::setCaptureMagnification_data()
{
    QTest::addColumn<double>("answer");
    QTest::addColumn<float>("stored");
    QTest::addColumn<int>("messages");
    QTest::newRow("4") << 4.0 << 4.0f << 0;
    QTest::newRow("1") << 1.0 << 1.0f << 0;
    QTest::newRow("cancelled") << 0.0 << 3.0f << 0;
    QTest::newRow("too high") << 9999.99 << 3.0f << 1;
}

void TestEditorCalibration::setCaptureMagnification()
{
    QFETCH(double, answer);
    QFETCH(float, stored);
    QFETCH(int, messages);
    Editor editor(2.0);
    QSignalSpy capture(GlobelSettings::instance(), &GlobelSettings::MagnificationChanged);
    MessageBoxAnswerer boxes;
    QStringList seen;
    auto input = answerMagnification(answer, &seen);
    editor.entry(QStringLiteral("Set Capture Magnification"))->trigger();
    QVERIFY(input->answered);
    QCOMPARE(seen.first(), QStringLiteral("Set Capture Maginification"));
    QCOMPARE(boxes.texts.size(), messages);
    QCOMPARE(GlobelSettings::instance()->systemMagnification, stored);
    QCOMPARE(capture.count(), stored != 3.0f ? 1 : 0);
    if (!capture.isEmpty())
        QCOMPARE(capture.first().first().toFloat(), stored);
    // The picture keeps its own.
    QCOMPARE(magEditOf(editor.window)->text(), QStringLiteral("2.00"));
}

void TestEditorCalibration::resetPictureMagnification()
{
    Editor editor(2.0);
    MeasureLine *line = editor.measure(300);
    QCOMPARE(editor.shown(line), millimetres(300, 2.0));
    editor.entry(QStringLiteral("Reset Picture Magnification"))->trigger();
    QCOMPARE(magEditOf(editor.window)->text(), QStringLiteral("None"));
    QCOMPARE(contextOf(editor.window)->magnification, 0.9);
    QCOMPARE(contextOf(editor.window)->pixelsPerMeter, float(0.9 * screenDotsPerMeter()));
    QCOMPARE(editor.shown(line), millimetres(300, 0.9 * 30));
    QCOMPARE(GlobelSettings::instance()->systemMagnification, 3.0f);
}

void TestEditorCalibration::resetCaptureMagnification()
{
    Editor editor(2.0);
    QSignalSpy capture(GlobelSettings::instance(), &GlobelSettings::MagnificationChanged);
    editor.entry(QStringLiteral("Reset Capture Magnification"))->trigger();
    QCOMPARE(GlobelSettings::instance()->systemMagnification, 0.5f);
    QCOMPARE(capture.count(), 1);
    QCOMPARE(capture.first().first().toFloat(), 0.5f);
    QCOMPARE(magEditOf(editor.window)->text(), QStringLiteral("2.00"));
}

void TestEditorCalibration::calibrationEntryStartsCalibrating()
{
    Editor editor(2.0);
    QCOMPARE(sceneOf(editor.window)->mode(), DiagramScene::ModeMeasureLine);
    editor.entry(QStringLiteral("Calibration"))->trigger();
    QCOMPARE(sceneOf(editor.window)->mode(), DiagramScene::ModeCalibrate);
}

void TestEditorCalibration::calibrationThroughTheWindow_data()
{
    QTest::addColumn<double>("takenAt"); // 0: a photo that states no resolution
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("actual");
    QTest::addColumn<bool>("useMag");
    QTest::addColumn<QString>("measured"); // a line over the feature, afterwards

    // A feature 300 pixels long, calibrated to its real size: it measures that size, to the
    // precision of a magnification in two decimals, whatever the photo's magnification was.
    QTest::newRow("None, 8 mm") << 0.5 << "mm"
                                << "8" << false << "8.00 mm";
    QTest::newRow("None, 8 mm, for the capture too") << 0.5 << "mm"
                                                     << "8" << true << "8.00 mm";
    QTest::newRow("1, 2.5 mm") << 1.0 << "mm"
                               << "2.5" << true << "2.50 mm";
    QTest::newRow("2, 0.8 cm") << 2.0 << "cm"
                               << "0.8" << false << "0.80 cm";
    QTest::newRow("2, 0.3 inch") << 2.0 << "inch"
                                 << "0.3" << true << "0.30 inch";
    QTest::newRow("no resolution, 8 mm") << 0.0 << "mm"
                                         << "8" << true << "8.00 mm";
    // A size of 0 gives no magnification: the photo keeps its own (300 pixels at 2.5 are
    // 300 / (2.5 * 96) inch).
    QTest::newRow("zero size") << 2.5 << "mm"
                               << "0" << true << "31.75 mm";
}

void TestEditorCalibration::calibrationThroughTheWindow()
{
    QFETCH(double, takenAt);
    QFETCH(QString, unit);
    QFETCH(QString, actual);
    QFETCH(bool, useMag);
    QFETCH(QString, measured);

    Editor editor(takenAt);
    editor.list.addPhoto(QStringLiteral("next.jpg"), capturedDotsPerMeter(3), QSize(400, 300));
    QSignalSpy capture(GlobelSettings::instance(), &GlobelSettings::MagnificationChanged);
    auto *measureButton = editor.window->findChild<QToolButton *>(QStringLiteral("measureButton"));
    menuEntry(measureButton->menu(), unit)->trigger();
    auto *calibrate = editor.window->findChild<QToolButton *>(QStringLiteral("calibrationButton"));
    calibrate->click();
    QCOMPARE(sceneOf(editor.window)->mode(), DiagramScene::ModeCalibrate);

    DialogAnswer<MagDialog> answer([&](MagDialog *dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("AdjustEdit")), actual);
        dialog->findChild<QCheckBox *>(QStringLiteral("useMag"))->setChecked(useMag);
        dialog->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    });
    drag(sceneOf(editor.window), QPointF(20, 50), QPointF(320, 50));
    QVERIFY(answer.answered);
    // The calibration line is gone, and nothing is on the undo stack.
    QCOMPARE(sceneOf(editor.window)->items().size(), 1);
    QCOMPARE(sceneOf(editor.window)->undoStack()->count(), 0);

    QCOMPARE(measuredText(editor.window, 300), measured);
    QCOMPARE(capture.count(), useMag ? 1 : 0);
    if (!useMag) {
        QCOMPARE(GlobelSettings::instance()->systemMagnification, 3.0f);
        return;
    }
    // No magnification for the capture either: "None".
    if (actual.toDouble() == 0) {
        QCOMPARE(GlobelSettings::instance()->systemMagnification, 0.0f);
        return;
    }
    // The capture magnification is what the picture shows, and the next photo taken with it
    // measures the same feature at the same size.
    const float captureMagnification = GlobelSettings::instance()->systemMagnification;
    QCOMPARE(QString::number(captureMagnification, 'f', 2), magEditOf(editor.window)->text());
    const QString next = editor.list.dir.filePath(QStringLiteral("next.jpg"));
    QVERIFY(writePicture(next, capturedDotsPerMeter(captureMagnification), QSize(400, 300)));
    MessageBoxAnswerer discard(QMessageBox::Discard);
    QVERIFY(QMetaObject::invokeMethod(editor.window, "nextPic"));
    QCOMPARE(editor.window->shownFile(), next);
    QCOMPARE(measuredText(editor.window, 300), measured);
}

void TestEditorCalibration::typedMagnification_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<double>>("applied"); // after each key
    QTest::newRow("2.5") << "2.5" << QList<double>({2.0, 2.0, 2.5});
    QTest::newRow("12") << "12" << QList<double>({1.0, 12.0});
}

void TestEditorCalibration::typedMagnification()
{
    QFETCH(QString, typed);
    QFETCH(QList<double>, applied);
    Editor editor(4.0);
    QLineEdit *edit = magEditOf(editor.window);
    edit->clear();
    for (int i = 0; i < typed.size(); ++i) {
        QTest::keyClick(edit, typed.at(i).toLatin1());
        QCOMPARE(contextOf(editor.window)->magnification, applied.at(i));
        QCOMPARE(contextOf(editor.window)->pixelsPerMeter,
                 float(float(applied.at(i)) * screenDotsPerMeter()));
    }
    QCOMPARE(edit->text(), typed);
}

void TestEditorCalibration::typedTextAndMeasurementAgree_data()
{
    QTest::addColumn<double>("takenAt");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("measuredAt"); // as soon as it is typed
    QTest::addColumn<bool>("byFocus"); // the box left by a click elsewhere, or by Return
    QTest::addColumn<QString>("shown"); // once the box is left
    QTest::addColumn<double>("measuredAfter");

    // Below 1 a picture is not calibrated: it is measured as "Reset Picture Magnification"
    // leaves it, at thirty times 0.9 times the screen's scale.
    const double reset = 0.9 * 30;
    QTest::newRow("0") << 4.0 << "0" << reset << false << "None" << reset;
    QTest::newRow("0.5") << 4.0 << "0.5" << reset << false << "None" << reset;
    QTest::newRow("-3") << 4.0 << "-3" << reset << false << "None" << reset;
    QTest::newRow("0, left by a click") << 4.0 << "0" << reset << true << "None" << reset;
    // A photo taken at "None" keeps its own scale: thirty times half the screen's.
    QTest::newRow("0 on a photo at None") << 0.5 << "0" << 15.0 << false << "None" << 15.0;
    // No number yet: the picture keeps its magnification, and the box shows it once left.
    QTest::newRow("emptied") << 4.0 << "" << 4.0 << false << "4.00" << 4.0;
    QTest::newRow("letters") << 4.0 << "abc" << 4.0 << true << "4.00" << 4.0;
    // Each key applies what the text says so far: "i" and "in" are no number.
    QTest::newRow("infinite") << 4.0 << "inf" << 4.0 << false << "4.00" << 4.0;
    QTest::newRow("2.5") << 4.0 << "2.5" << 2.5 << false << "2.50" << 2.5;
}

void TestEditorCalibration::typedTextAndMeasurementAgree()
{
    QFETCH(double, takenAt);
    QFETCH(QString, typed);
    QFETCH(double, measuredAt);
    QFETCH(bool, byFocus);
    QFETCH(QString, shown);
    QFETCH(double, measuredAfter);

    Editor editor(takenAt);
    PreviewWindow *window = editor.window;
    // Wide enough for the tool bar to show the box.
    window->resize(1200, 700);
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QLineEdit *edit = magEditOf(window);
    edit->setFocus();
    QVERIFY(edit->hasFocus());
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), typed);
    QCOMPARE(measuredText(window, 300), millimetres(300, measuredAt));

    if (byFocus) {
        window->findChild<QGraphicsView *>()->setFocus();
        QTRY_VERIFY(!edit->hasFocus());
    } else {
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QCOMPARE(edit->text(), shown);
    QCOMPARE(measuredText(window, 300), millimetres(300, measuredAfter));
}

void TestEditorCalibration::refusedTypingIsToldAndTakenBack()
{
    Editor editor(4.0);
    QLineEdit *edit = magEditOf(editor.window);
    QStatusBar *status = editor.window->statusBar();
    const QString highest = QString::number(highestAtTheScreen(), 'f', 2);
    const QString aboveHighest = QString::number(highestAtTheScreen() + 0.01, 'f', 2);
    for (const QString &typed : {QStringLiteral("inf"), QStringLiteral("nan"),
                                 QStringLiteral("5000"), QStringLiteral("1e9"), aboveHighest}) {
        edit->setText(typed);
        QCOMPARE(contextOf(editor.window)->magnification, 4.0);
        QVERIFY2(!status->currentMessage().isEmpty(), qPrintable(typed));
        QVERIFY(status->currentMessage().contains(
            typed.at(0).isDigit() ? QStringLiteral("more than a photo") : typed));
    }
    edit->setText(QStringLiteral("3"));
    QCOMPARE(contextOf(editor.window)->magnification, 3.0);
    QVERIFY(status->currentMessage().isEmpty());
    // The highest itself is taken, as the float the box reads it as.
    edit->setText(highest);
    QCOMPARE(contextOf(editor.window)->magnification, double(highest.toFloat()));
    QVERIFY(status->currentMessage().isEmpty());
}

void TestEditorCalibration::highestIsTheSameAsTheCapturesAt100Dpi()
{
    // The offscreen screen's own 100 dpi, not Qt Test's 96.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
    const auto restore = qScopeGuard([] { QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true); });
    QCOMPARE(QPixmap(1, 1).logicalDpiX(), 100);
    QCOMPARE(PhotoResolution::highestMagnification(), 655.35);
    Editor editor(2.0);
    QLineEdit *edit = magEditOf(editor.window);
    edit->setText(QStringLiteral("655.36"));
    QCOMPARE(contextOf(editor.window)->magnification, 2.0);
    edit->setText(QStringLiteral("655.35"));
    QCOMPARE(contextOf(editor.window)->magnification, double(655.35f));
}

void TestEditorCalibration::editorDoesNotFollowTheCaptureMagnification()
{
    Editor editor(2.0);
    GlobelSettings::instance()->setSystemMagnification(7.0f);
    QCOMPARE(magEditOf(editor.window)->text(), QStringLiteral("2.00"));
    QCOMPARE(contextOf(editor.window)->magnification, 2.0);
}

QTEST_MAIN(TestEditorCalibration)
#include "tst_editorcalibration.moc"
