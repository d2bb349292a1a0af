/*
 * Tests the calibration dialog on its own, then the calibration tool in a scene that opens it.
 * Calibration builds a dialog over a measure context, a measured pixel length and two outputs: a
 * magnification and a flag for using it as the capture magnification. Those outputs start at
 * marker values, so each test can tell whether OK wrote them. The dialog divides the measured
 * pixels by the typed size in screen pixels and shows the result with two decimals, or "None" when
 * the result is below 1 or cannot be computed. CalibrationScene adds a scene in calibrate mode
 * with a known picture and capture magnification, whose scene signals and global settings show
 * what a finished calibration changed. Note that the capture magnification lives in a process-wide
 * settings object, so each CalibrationScene sets it again.
 */
#include "dialoganswer.h"
#include "globelsettings.h"
#include "magdialog.h"
#include "measureline.h"
#include "scenefixture.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <limits>

namespace {

// Returns null if the dialog has no line edit of that name.
QLineEdit *edit(QWidget *dialog, const char *name)
{
    return dialog->findChild<QLineEdit *>(QLatin1String(name));
}

// A calibration dialog over a picture of the given magnification on a 96 dpi screen, for a
// line of so many pixels, as the scene makes it. At magnification 1 a millimetre takes
// 96 / 25.4 = 3.7795 pixels of the screen.
struct Calibration
{
    // The unit is set on the style before the dialog is built, because the dialog reads it to set
    // up its label and fields.
    Calibration(double pictureMagnification, double measuredPixels, int unit = UnitMM)
    {
        style.unit = unit;
        context.dpi = 96;
        context.magnification = pictureMagnification;
        // The dialog gets the addresses of the two output fields below and writes to them only
        // when it accepts.
        dialog = std::make_unique<MagDialog>(nullptr, &context, measuredPixels, &magnification,
                                             &useAsCapture);
    }

    QLineEdit *actual() const { return edit(dialog.get(), "AdjustEdit"); }
    QString adjusted() const { return edit(dialog.get(), "MagEdit")->text(); }
    QCheckBox *useMag() const { return dialog->findChild<QCheckBox *>(QStringLiteral("useMag")); }
    QPushButton *ok() const { return dialog->findChild<QPushButton *>(QStringLiteral("okButton")); }

    EditStyle style;
    // Built from the address of style, so style must stay declared first.
    MeasureContext context{&style};
    // Marked so that the test sees whether the dialog wrote them.
    float magnification = -1.0f;
    bool useAsCapture = false;
    std::unique_ptr<MagDialog> dialog;
};

// A picture at magnification 2.65 on a 96 dpi screen. Calibration lines are 100 pixels long:
// 26.46 mm at magnification 1.
struct CalibrationScene : SceneFixture
{
    CalibrationScene()
    {
        scene.measureContext()->dpi = 96;
        scene.measureContext()->setMagnification(2.65);
        scene.setMode(DiagramScene::ModeCalibrate);
        // A known capture magnification, so a test can tell whether calibration replaced it.
        GlobelSettings::instance()->setSystemMagnification(3.0f);
    }
    // Types the size into the calibration dialog and presses OK, or closes it with Escape.
    void answer(const QString &size, bool useMag, bool accept = true)
    {
        // The lambda copies size, useMag and accept because it runs only when the dialog opens,
        // after answer has returned. Each call replaces the previous answerer.
        answerer = std::make_unique<DialogAnswer<MagDialog>>([=](MagDialog *dialog) {
            // Read before typing: the value the dialog opened with.
            answerSeen = dialog->findChild<QLineEdit *>(QStringLiteral("MagEdit"))->text();
            QTest::keyClicks(edit(dialog, "AdjustEdit"), size);
            dialog->findChild<QCheckBox *>(QStringLiteral("useMag"))->setChecked(useMag);
            if (accept)
                dialog->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
            else
                QTest::keyClick(dialog, Qt::Key_Escape);
        });
    }

    std::unique_ptr<DialogAnswer<MagDialog>> answerer;
    QString answerSeen;
};

} // namespace

class TestMagDialog : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void startsWithThePictureMagnification_data();
    void startsWithThePictureMagnification();
    void adjustedMagnification_data();
    void adjustedMagnification();
    void sizeInPixelsCalibratesNothing();
    void absurdSizesCannotBeTyped_data();
    void absurdSizesCannotBeTyped();
    void okHandsBackWhatItShows();
    void escapeLeavesTheOutputs();
    void cancelLeavesTheOutputs_data();
    void cancelLeavesTheOutputs();
    void magnificationAPhotoCannotHoldIsRefused();

    void calibrationSetsThePictureMagnification();
    void calibrationWithTheCheckBoxSetsTheCaptureMagnification();
    void cancelledCalibrationChangesNothing();
    void calibrationMeasuresTheLineWhereItWasReleased();
    void calibrationLeavesTheRestOfThePicture();
};

void TestMagDialog::form()
{
    // Any magnification and length will do. Only cm matters here, for the unit label.
    Calibration c(2.0, 10.0, UnitCM);
    MagDialog *dialog = c.dialog.get();
    QCOMPARE(dialog->objectName(), QStringLiteral("MagnificationDlg"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Adjust magnification"));
    QVERIFY(dialog->isModal());
    QCOMPARE(dialog->size(), QSize(400, 175));
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("UnitLabel"))->text(),
             QStringLiteral("Unit:(cm)"));
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("label"))->text(),
             QStringLiteral("Actual dimension:"));
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("label_2"))->text(),
             QStringLiteral("Adjusted magnification:"));
    QVERIFY(edit(dialog, "MagEdit")->isReadOnly());
    // The capture box starts checked.
    QVERIFY(c.useMag()->isChecked());
    QCOMPARE(c.useMag()->text(), QStringLiteral("Use adjusted mag. as measure mag."));
    QCOMPARE(c.ok()->text(), QStringLiteral("OK"));
}

void TestMagDialog::startsWithThePictureMagnification_data()
{
    QTest::addColumn<double>("magnification");
    QTest::addColumn<QString>("shown");
    QTest::newRow("2") << 2.0 << "2.00";
    QTest::newRow("1") << 1.0 << "1.00";
    QTest::newRow("1733.5") << 1733.5 << "1733.50";
    // Below 1 counts as no magnification, just as 0, NaN and infinity do.
    QTest::newRow("below 1") << 0.9998 << "None";
    QTest::newRow("unreadable picture") << 0.0 << "None";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "None";
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "None";
}

void TestMagDialog::startsWithThePictureMagnification()
{
    QFETCH(double, magnification);
    QFETCH(QString, shown);
    Calibration c(magnification, 10.0);
    QCOMPARE(c.adjusted(), shown);
}

void TestMagDialog::adjustedMagnification_data()
{
    QTest::addColumn<double>("magnification"); // of the picture before
    QTest::addColumn<double>("pixels");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // 500 pixels over a feature of 8 mm: 62.5 pixels a millimetre, 16.54 times the screen's
    // 3.7795, whatever the picture's magnification was.
    QTest::newRow("8 mm at 2.00") << 2.0 << 500.0 << int(UnitMM) << "8"
                                  << "16.54";
    // 500 / (8 × 3.7795) = 16.54 again, since the picture's old magnification is not used.
    QTest::newRow("8 mm at None") << 0.5 << 500.0 << int(UnitMM) << "8"
                                  << "16.54";
    QTest::newRow("8 mm, no scale") << 0.0 << 500.0 << int(UnitMM) << "8"
                                    << "16.54";
    // 0.8 cm is the same 8 mm, so the same 16.54.
    QTest::newRow("0.8 cm") << 0.5 << 500.0 << int(UnitCM) << "0.8"
                            << "16.54";
    // Half an inch is 48 pixels of the screen: 500 / 48.
    QTest::newRow("0.5 inch") << 7.5 << 500.0 << int(UnitInch) << "0.5"
                              << "10.42";
    // 378 pixels are 100.01 mm on the screen.
    QTest::newRow("screen size") << 7.5 << 378.0 << int(UnitMM) << "100"
                                 << "1.00";
    // Larger than the screen shows it: below 1 is no magnification.
    QTest::newRow("below 1") << 2.0 << 378.0 << int(UnitMM) << "200"
                             << "None";
    // The validator lets these through while typing; dividing by them gives no magnification.
    QTest::newRow("zero") << 2.0 << 500.0 << int(UnitMM) << "0"
                          << "None";
    QTest::newRow("zero with decimals") << 2.0 << 500.0 << int(UnitMM) << "0.00"
                                        << "None";
    QTest::newRow("just a point") << 2.0 << 500.0 << int(UnitMM) << "."
                                  << "None";
    // With no pixels measured, any size gives a result of 0, which is shown as "None".
    QTest::newRow("line of no length") << 2.0 << 0.0 << int(UnitMM) << "5"
                                       << "None";
}

void TestMagDialog::adjustedMagnification()
{
    QFETCH(double, magnification);
    QFETCH(double, pixels);
    QFETCH(int, unit);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    Calibration c(magnification, pixels, unit);
    QTest::keyClicks(c.actual(), typed);
    // Checks that the validator let the whole input through, so the shown value comes from exactly
    // what was typed.
    QCOMPARE(c.actual()->text(), typed);
    QCOMPARE(c.adjusted(), shown);
    // Emptied again: nothing to divide by.
    c.actual()->selectAll();
    QTest::keyClick(c.actual(), Qt::Key_Backspace);
    QCOMPARE(c.adjusted(), QStringLiteral("None"));
}

void TestMagDialog::sizeInPixelsCalibratesNothing()
{
    Calibration c(2.0, 500.0, UnitPixel);
    const QString unitText = c.dialog->findChild<QLabel *>(QStringLiteral("UnitLabel"))->text();
    QVERIFY2(unitText.startsWith(QLatin1String("Unit:(pixel)"))
                 && unitText.contains(QLatin1String("choose mm, cm or inch")),
             qPrintable(unitText));
    // In pixels a size gives no magnification, so both the size field and OK are disabled. The
    // dialog keeps showing the starting value of 2.
    QVERIFY(!c.actual()->isEnabled());
    QVERIFY(!c.ok()->isEnabled());
    QCOMPARE(c.adjusted(), QStringLiteral("2.00"));
    DialogAnswer<MagDialog> answer([](MagDialog *dialog) {
        // Return cannot accept while OK is disabled. Only Escape closes the dialog.
        QTest::keyClick(dialog, Qt::Key_Return);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QCOMPARE(c.dialog->exec(), int(QDialog::Rejected));
    // The marker is untouched, so nothing was written.
    QCOMPARE(c.magnification, -1.0f);
}

void TestMagDialog::absurdSizesCannotBeTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("inf") << "inf"
                         << "";
    // Letters are all refused, so "inf" and "nan" cannot reach the division.
    QTest::newRow("nan") << "nan"
                         << "";
    // The minus is refused and the digit kept.
    QTest::newRow("negative") << "-5"
                              << "5";
    // The third decimal is refused.
    QTest::newRow("three decimals") << "1.234"
                                    << "1.23";
    QTest::newRow("letters") << "abc"
                             << "";
}

void TestMagDialog::absurdSizesCannotBeTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Calibration c(2.0, 10.0);
    QTest::keyClicks(c.actual(), typed);
    QCOMPARE(c.actual()->text(), kept);
    // Whatever is left must still give a shown value of "None" or at least 1.
    QVERIFY(c.adjusted() == QLatin1String("None") || c.adjusted().toDouble() >= 1.0);
}

void TestMagDialog::okHandsBackWhatItShows()
{
    {
        // Without typing: the magnification it started with, and the box as it was.
        Calibration c(2.0, 10.0);
        c.ok()->click();
        QCOMPARE(c.dialog->result(), int(QDialog::Accepted));
        QCOMPARE(c.magnification, 2.0f);
        QVERIFY(c.useAsCapture);
    }
    {
        Calibration c(0.5, 10.0);
        c.useMag()->setChecked(false);
        c.ok()->click();
        QCOMPARE(c.dialog->result(), int(QDialog::Accepted));
        // "None" is handed back as 0, and the cleared box as false.
        QCOMPARE(c.magnification, 0.0f); // "None"
        QVERIFY(!c.useAsCapture);
    }
    {
        // The value as shown, in two decimals: 500 pixels as 8 mm, 16.5365.
        Calibration c(2.65, 500.0);
        QTest::keyClicks(c.actual(), QStringLiteral("8"));
        c.ok()->click();
        // OK hands back the shown 16.54, not the unrounded 16.5365.
        QCOMPARE(c.magnification, 16.54f);
    }
}

void TestMagDialog::escapeLeavesTheOutputs()
{
    Calibration c(2.0, 10.0);
    // Set against the default, so a write of false on Escape would show.
    c.useAsCapture = true;
    DialogAnswer<MagDialog> answer([](MagDialog *dialog) {
        QTest::keyClicks(edit(dialog, "AdjustEdit"), QStringLiteral("5"));
        // The dialog is given a size first, so the test shows that even a computed value is
        // dropped on Escape.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QCOMPARE(c.dialog->exec(), int(QDialog::Rejected));
    QVERIFY(answer.answered);
    QCOMPARE(c.magnification, -1.0f);
    QVERIFY(c.useAsCapture);
}

void TestMagDialog::cancelLeavesTheOutputs_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("typed");
    QTest::newRow("mm") << int(UnitMM) << "5";
    // Where OK cannot be pressed.
    QTest::newRow("pixel") << int(UnitPixel) << "";
}

void TestMagDialog::cancelLeavesTheOutputs()
{
    QFETCH(int, unit);
    QFETCH(QString, typed);
    Calibration c(2.0, 10.0, unit);
    c.useAsCapture = true;
    bool cancelled = false;
    DialogAnswer<MagDialog> answer([&](MagDialog *dialog) {
        QTest::keyClicks(edit(dialog, "AdjustEdit"), typed);
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        QPushButton *cancel = buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
        // Cancel is pressed when there is one. Otherwise reject() keeps exec from waiting, and the
        // check on cancelled below then fails.
        if (cancel && cancel->isEnabled()) {
            cancel->click();
            cancelled = true;
        } else {
            dialog->reject();
        }
    });
    QCOMPARE(c.dialog->exec(), int(QDialog::Rejected));
    QVERIFY(answer.answered);
    // Cancel must be available in both rows, including pixels, where OK is disabled.
    QVERIFY(cancelled);
    QCOMPARE(c.magnification, -1.0f);
    QVERIFY(c.useAsCapture);
}

void TestMagDialog::magnificationAPhotoCannotHoldIsRefused()
{
    // At 96 dpi a photo holds at most 2580118 / 3780 = 682.57 times. 7559.06 pixels over
    // 1 mm are 2000 times the screen's 3.7795.
    Calibration c(2.0, 7559.0551);
    QTest::keyClicks(c.actual(), QStringLiteral("1"));
    // 7559.0551 / 3.7795 = 2000.
    QCOMPARE(c.adjusted(), QStringLiteral("2000.00"));
    QString told;
    DialogAnswer<QMessageBox> box([&told](QMessageBox *message) {
        told = message->text();
        message->accept();
    });
    c.ok()->click();
    QVERIFY(box.answered);
    // The message names both the value asked for and the highest one allowed.
    QVERIFY2(told.contains(QLatin1String("2000.00")) && told.contains(QLatin1String("682.57")),
             qPrintable(told));
    QCOMPARE(c.magnification, -1.0f);
    // A refused OK leaves the dialog open and unaccepted, with the marker unchanged, so the user
    // can try another size.
    QVERIFY(!c.dialog->result());

    // The highest value it can hold is taken.
    c.actual()->setText(QStringLiteral("2.94")); // 2000 / 2.94 = 680.27
    QCOMPARE(c.adjusted(), QStringLiteral("680.27"));
    c.ok()->click();
    // 680.27 is under the 682.57 limit, so this time OK writes it.
    QCOMPARE(c.magnification, 680.27f);
}

void TestMagDialog::calibrationSetsThePictureMagnification()
{
    CalibrationScene f;
    QSignalSpy local(&f.scene, &DiagramScene::localMagnificationChanged);
    QSignalSpy capture(GlobelSettings::instance(), &GlobelSettings::MagnificationChanged);
    // The feature is 5 mm: 26.46 / 5.
    f.answer(QStringLiteral("5"), false);
    // A 100 pixel line: 26.46 mm at magnification 1, and 26.46 / 5 = 5.29.
    f.drag(QPointF(20, 20), QPointF(120, 20));

    QVERIFY(f.answerer->answered);
    // The dialog opens on the scene's current magnification.
    QCOMPARE(f.answerSeen, QStringLiteral("2.65"));
    QCOMPARE(local.count(), 1);
    QCOMPARE(local.first().first().toFloat(), 5.29f);
    QCOMPARE(capture.count(), 0);
    // With the box unchecked, the capture magnification keeps its 3.0.
    QCOMPARE(GlobelSettings::instance()->systemMagnification, 3.0f);
}

void TestMagDialog::calibrationWithTheCheckBoxSetsTheCaptureMagnification()
{
    CalibrationScene f;
    QStringList order;
    connect(GlobelSettings::instance(), &GlobelSettings::MagnificationChanged, this,
            [&order](float value) { order << QStringLiteral("capture %1").arg(value); });
    connect(&f.scene, &DiagramScene::localMagnificationChanged, this,
            [&order](float value) { order << QStringLiteral("picture %1").arg(value); });
    f.answer(QStringLiteral("2"), true);
    f.drag(QPointF(20, 20), QPointF(120, 20));
    // The settings object outlives this test, and the lambda refers to the local list, so the
    // connection is dropped before the list goes out of scope.
    disconnect(GlobelSettings::instance(), nullptr, this, nullptr);

    // The settings first, then the picture: 26.46 / 2 = 13.23.
    QCOMPARE(order,
             QStringList({QStringLiteral("capture 13.23"), QStringLiteral("picture 13.23")}));
    QCOMPARE(GlobelSettings::instance()->systemMagnification, 13.23f);
}

void TestMagDialog::cancelledCalibrationChangesNothing()
{
    CalibrationScene f;
    QSignalSpy local(&f.scene, &DiagramScene::localMagnificationChanged);
    QSignalSpy capture(GlobelSettings::instance(), &GlobelSettings::MagnificationChanged);
    f.answer(QStringLiteral("5"), true, false);
    f.drag(QPointF(20, 20), QPointF(120, 20));
    QVERIFY(f.answerer->answered);
    QCOMPARE(local.count(), 0);
    QCOMPARE(capture.count(), 0);
    // The calibration line does not stay, nor does it leave an undo step or a live measure tool.
    QVERIFY(f.scene.items().isEmpty());
    QCOMPARE(f.undoStack.count(), 0);
    QCOMPARE(f.scene.currentMeasureTool(), nullptr);

    // Still calibrating: the next drag calibrates again.
    QCOMPARE(f.scene.mode(), DiagramScene::ModeCalibrate);
    f.answer(QStringLiteral("10"), false);
    f.drag(QPointF(20, 20), QPointF(120, 20));
    QVERIFY(f.answerer->answered);
    QCOMPARE(local.count(), 1);
    // A second answerer for the second drag. Its value replaces nothing from the cancelled one.
    QCOMPARE(local.first().first().toFloat(), 2.65f); // 26.46 / 10
}

void TestMagDialog::calibrationMeasuresTheLineWhereItWasReleased()
{
    CalibrationScene f;
    QSignalSpy local(&f.scene, &DiagramScene::localMagnificationChanged);
    f.answer(QStringLiteral("5"), false);
    // Last moved to 60 pixels, released at 100: 5.29, not 3.18.
    f.press(QPointF(0, 0));
    f.move(QPointF(60, 0));
    f.release(QPointF(100, 0));
    QCOMPARE(local.count(), 1);
    // 60 pixels are 15.875 mm, and / 5 = 3.175, which would show as 3.18. The length is taken at
    // the release point: 100 pixels, giving 5.29.
    QCOMPARE(local.first().first().toFloat(), 5.29f);
    // A release with no calibration line opens nothing.
    f.answer(QStringLiteral("5"), false);
    f.release(QPointF(10, 10));
    // Gives a dialog a chance to open before the check.
    QCoreApplication::processEvents();
    QVERIFY(!f.answerer->answered);
}

void TestMagDialog::calibrationLeavesTheRestOfThePicture()
{
    CalibrationScene f;
    f.scene.setMode(DiagramScene::ModeMeasureLine);
    f.drag(QPointF(0, 100), QPointF(50, 100));
    f.scene.setMode(DiagramScene::ModeRectangle);
    f.drag(QPointF(0, 0), QPointF(80, 80));
    f.scene.setMode(DiagramScene::ModeCalibrate);
    const QList<QGraphicsItem *> before = f.scene.items();
    f.answer(QStringLiteral("5"), false);
    f.drag(QPointF(20, 20), QPointF(120, 20));
    QVERIFY(f.answerer->answered);
    // Calibration removes its own line and leaves the measure line and rectangle in place.
    QCOMPARE(f.scene.items(), before);
    // The two drawings made earlier are the only undo steps. Calibration adds none.
    QCOMPARE(f.undoStack.count(), 2);
}

QTEST_MAIN(TestMagDialog)
#include "tst_magdialog.moc"
