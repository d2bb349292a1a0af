#include "windowtestsupport.h"

#include "diagramscene.h"
#include "globelsettings.h"
#include "magdialog.h"
#include "maglineedit.h"
#include "mainwindow.h"
#include "measureangle.h"
#include "measurecircle.h"
#include "measurehalfcircle.h"
#include "measureline.h"
#include "photoview.h"
#include "previewwindow.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QDir>
#include <QGraphicsView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace WindowTest;

// A photo taken by the program at a known magnification, opened from the photo list and
// measured with every tool through the editor's view. The expected values come from the
// geometry and the magnification alone: at magnification m a pixel of a live picture shown
// at d dots per inch is 25.4 / (d * m) mm of the object.
namespace {

const double takenAt = 2.5;
// The live picture's dots per inch (the window's pictures have the resolution of every new
// picture: 96 under Qt Test, the screen's otherwise).
int liveDpi = 0;

double millimetresOf(double pixels, double magnification)
{
    return pixels * 25.4 / (liveDpi * magnification);
}

// Two decimals, as a measurement shows them; fails the test when the value lies so near
// half a hundredth that the rounding of either side could tip it.
QString twoDecimals(double value)
{
    const double hundredths = value * 100;
    const double fraction = hundredths - std::floor(hundredths);
    if (std::abs(fraction - 0.5) < 1e-3)
        QTest::qFail(qPrintable(QStringLiteral("%1 lies on a rounding edge").arg(value)), __FILE__,
                     __LINE__);
    return QString::number(value, 'f', 2);
}

QString length(double pixels, double magnification, const QString &unit = QStringLiteral("mm"))
{
    const double mm = millimetresOf(pixels, magnification);
    double value = mm;
    if (unit == QLatin1String("cm"))
        value = mm / 10;
    else if (unit == QLatin1String("inch"))
        value = mm / 25.4;
    else if (unit == QLatin1String("pixel"))
        value = pixels;
    return twoDecimals(value) + QLatin1Char(' ') + unit;
}

// Degrees counter-clockwise on the screen (y grows downwards) from the arm to a to the arm
// to b.
QString degrees(const QPointF &vertex, const QPointF &a, const QPointF &b)
{
    const double first = std::atan2(-(a.y() - vertex.y()), a.x() - vertex.x());
    const double second = std::atan2(-(b.y() - vertex.y()), b.x() - vertex.x());
    double turn = (second - first) * 180 / M_PI;
    if (turn < 0)
        turn += 360;
    return twoDecimals(turn);
}

template<typename Item>
QList<Item *> itemsOf(QGraphicsScene *scene)
{
    QList<Item *> found;
    for (QGraphicsItem *item : scene->items(Qt::AscendingOrder)) {
        if (item->type() == Item::Type)
            found.append(static_cast<Item *>(item));
    }
    return found;
}

// Answers the calibration dialog with the actual size, the check box set to useMag, and OK.
std::unique_ptr<DialogAnswer<MagDialog>> answerCalibration(const QString &size, bool useMag)
{
    return std::make_unique<DialogAnswer<MagDialog>>([=](MagDialog *dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("AdjustEdit")), size);
        dialog->findChild<QCheckBox *>(QStringLiteral("useMag"))->setChecked(useMag);
        dialog->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    });
}

} // namespace

class TestPhotoMeasuring : public WindowFixture
{
    Q_OBJECT

private slots:
    void cleanup();
    void everyToolMeasuresWhatThePhotoShows();
    void editorSetsTheCaptureMagnificationOfTheMainWindow();
    void calibratedFeatureMeasuresItsSize_data();
    void calibratedFeatureMeasuresItsSize();

private:
    void startWindow();
    void takePhotoAndOpenIt();
    // Takes a photo at the magnification the box shows and opens its editor.
    PreviewWindow *takePhoto();
    QToolButton *button(const char *name) const
    {
        return editor->findChild<QToolButton *>(QLatin1String(name));
    }
    void chooseEntry(const char *buttonName, const QString &text) const
    {
        QAction *action = menuEntry(button(buttonName)->menu(), text);
        QVERIFY2(action, qPrintable(text));
        action->trigger();
    }
    // The scene point under a view pixel: what the user really pointed at.
    QPointF scenePoint(const QPoint &at) const { return view->mapToScene(at); }
    void drag(const QPoint &from, const QPoint &to) const
    {
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(view->viewport(), (from + to) / 2);
        QTest::mouseMove(view->viewport(), to);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, to);
    }
    void click(const QPoint &at) const
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    QPointer<PreviewWindow> editor;
    QGraphicsView *view = nullptr;
    DiagramScene *scene = nullptr;
};

void TestPhotoMeasuring::cleanup()
{
    if (window) {
        MessageBoxAnswerer discard(QMessageBox::Discard);
        // Closing takes a window out of the list's map.
        const QList<PreviewWindow *> open
            = child<PhotoView>(window.get(), "PhotolistView")->openWindows.values();
        for (PreviewWindow *editorWindow : open)
            editorWindow->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);
    WindowFixture::cleanup();
}

void TestPhotoMeasuring::startWindow()
{
    buildWindow();
    waitForFrames();
    liveDpi = shownFrame(window.get()).logicalDpiX();
}

PreviewWindow *TestPhotoMeasuring::takePhoto()
{
    auto *list = child<PhotoView>(window.get(), "PhotolistView");
    const int before = list->entries.size();
    action(window.get(), "actionPhoto")->trigger();
    if (!QTest::qWaitFor([&] { return list->entries.size() == before + 1; }, 10000))
        return nullptr;
    const int row = list->entries.size() - 1;
    list->openItem(list->model()->index(row, 0));
    editor = list->openWindows.value(list->entries.at(row)->filePath());
    if (!editor || !QTest::qWaitForWindowExposed(editor))
        return nullptr;
    view = editor->findChild<QGraphicsView *>();
    scene = editor->findChild<DiagramScene *>();
    return editor;
}

void TestPhotoMeasuring::takePhotoAndOpenIt()
{
    startWindow();
    // The user types the magnification into the box and leaves it, then takes a photo.
    magBox()->setText(QString::number(takenAt));
    emit magBox()->focussed(false);
    QCOMPARE(magBox()->text(), QStringLiteral("2.50"));
    QVERIFY(takePhoto());
    QCOMPARE(editor->findChild<QLineEdit *>(QStringLiteral("pictureMagEdit"))->text(),
             QStringLiteral("2.50"));
    QVERIFY(scene->sceneRect().width() >= 300);
}

void TestPhotoMeasuring::everyToolMeasuresWhatThePhotoShows()
{
    takePhotoAndOpenIt();
    const QPoint origin = view->mapFromScene(QPointF(0, 0));
    const auto at = [origin](int x, int y) { return origin + QPoint(x, y); };

    // Any angle line.
    drag(at(20, 30), at(263, 107));
    const QLineF line(scenePoint(at(20, 30)), scenePoint(at(263, 107)));
    MeasureLine *measured = itemsOf<MeasureLine>(scene).last();
    QCOMPARE(ItemPainting(measured).allText(), length(line.length(), takenAt));

    // Continuous line: the first click begins it, each later one adds a segment that shows its
    // own length.
    chooseEntry("measureButton", QStringLiteral("Continuous Line"));
    const QList<QPoint> corners = {at(30, 150), at(181, 163), at(211, 222)};
    for (const QPoint &corner : corners)
        click(corner);
    const QList<MeasureLine *> lines = itemsOf<MeasureLine>(scene);
    QCOMPARE(lines.size(), 3);
    for (int i = 1; i < corners.size(); ++i) {
        const double pixels
            = QLineF(scenePoint(corners.at(i - 1)), scenePoint(corners.at(i))).length();
        QCOMPARE(ItemPainting(lines.at(i)).allText(), length(pixels, takenAt));
    }

    // Diameter and radius circles: radius, circumference and area.
    const auto circleText = [](double radiusPixels) {
        const double r = millimetresOf(radiusPixels, takenAt);
        return QStringLiteral("R=%1 mm\nC=%2 mm\nS=%3 mm^2")
            .arg(twoDecimals(r), twoDecimals(2 * M_PI * r), twoDecimals(M_PI * r * r));
    };
    chooseEntry("measureButton", QStringLiteral("Diameter Circle"));
    drag(at(100, 60), at(171, 93));
    const double diameter = QLineF(scenePoint(at(100, 60)), scenePoint(at(171, 93))).length();
    QCOMPARE(ItemPainting(itemsOf<MeasureCircle>(scene).last()).allText(),
             circleText(diameter / 2));
    chooseEntry("measureButton", QStringLiteral("Radius Circle"));
    drag(at(250, 60), at(283, 77));
    const double radius = QLineF(scenePoint(at(250, 60)), scenePoint(at(283, 77))).length();
    QCOMPARE(ItemPainting(itemsOf<MeasureHalfCircle>(scene).last()).allText(), circleText(radius));

    // Three points angle, by three clicks.
    chooseEntry("measureButton", QStringLiteral("Three Points Angle"));
    const QPoint vertex = at(150, 200), first = at(260, 183), second = at(97, 131);
    click(vertex);
    click(first);
    click(second);
    QCOMPARE(ItemPainting(itemsOf<MeasureAngle>(scene).last()).allText(),
             degrees(scenePoint(vertex), scenePoint(first), scenePoint(second)));
    // A line, two segments, two circles and an angle.
    QCOMPARE(scene->undoStack()->count(), 6);

    // The units menu: the first line in every unit, at its next repaint.
    for (const QString &unit : {QStringLiteral("cm"), QStringLiteral("inch"),
                                QStringLiteral("pixel"), QStringLiteral("mm")}) {
        chooseEntry("measureButton", unit);
        QCOMPARE(ItemPainting(measured).allText(), length(line.length(), takenAt, unit));
    }

    // Calibrated against the first line taken as 40 mm long: the magnification becomes
    // 2.5 * (its length in mm) / 40, and every measurement follows.
    const double calibrated
        = std::round(takenAt * millimetresOf(line.length(), takenAt) / 40 * 100) / 100;
    button("calibrationButton")->click();
    const auto answer = answerCalibration(QStringLiteral("40"), false);
    drag(at(20, 30), at(263, 107));
    QVERIFY(answer->answered);
    QCOMPARE(editor->findChild<QLineEdit *>(QStringLiteral("pictureMagEdit"))->text(),
             QString::number(calibrated, 'f', 2));
    QCOMPARE(ItemPainting(measured).allText(), length(line.length(), calibrated));
    // The capture magnification is the main window's, left as it was.
    QCOMPARE(magBox()->text(), QStringLiteral("2.50"));
}

void TestPhotoMeasuring::editorSetsTheCaptureMagnificationOfTheMainWindow()
{
    takePhotoAndOpenIt();
    // Calibration with the check box: the main window's box shows it at once.
    button("calibrationButton")->click();
    const auto answer = answerCalibration(QStringLiteral("1"), true);
    const QPoint origin = view->mapFromScene(QPointF(0, 0));
    drag(origin + QPoint(10, 10), origin + QPoint(10 + 200, 10));
    QVERIFY(answer->answered);
    const QString shown = editor->findChild<QLineEdit *>(QStringLiteral("pictureMagEdit"))->text();
    QCOMPARE(magBox()->text(), shown);
    QCOMPARE(GlobelSettings::instance()->systemMagnification, shown.toFloat());

    // Set and reset the capture magnification from the editor's menu.
    DialogAnswer<QInputDialog> six([](QInputDialog *dialog) {
        dialog->setDoubleValue(6);
        dialog->accept();
    });
    chooseEntry("calibrationButton", QStringLiteral("Set Capture Magnification"));
    QVERIFY(six.answered);
    QCOMPARE(magBox()->text(), QStringLiteral("6.00"));
    chooseEntry("calibrationButton", QStringLiteral("Reset Capture Magnification"));
    QCOMPARE(magBox()->text(), QStringLiteral("None"));
    QCOMPARE(GlobelSettings::instance()->systemMagnification, 0.5f);
    // The picture keeps its own magnification.
    QCOMPARE(editor->findChild<QLineEdit *>(QStringLiteral("pictureMagEdit"))->text(), shown);
}

void TestPhotoMeasuring::calibratedFeatureMeasuresItsSize_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("typed"); // into the main window's box; "0 dpm": a photo whose
                                        // density is 0
    QTest::addColumn<QString>("shown"); // by the editor

    for (int dpi : {96, 100}) {
        const auto row = [dpi](const char *name) -> QTestData & {
            return QTest::addRow("%s at %d dpi", name, dpi) << dpi;
        };
        row("None") << "None"
                    << "None";
        row("0 dpm") << "0 dpm"
                     << "None";
        row("1") << "1"
                 << "1.00";
        row("1.00") << "1.00"
                    << "1.00";
        row("1.01") << "1.01"
                    << "1.01";
        row("2.5") << "2.5"
                   << "2.50";
        row("10") << "10"
                  << "10.00";
        // 65535 dots per inch: 2580118 dots per metre over 3780 or 3937.
        const QString highest = dpi == 96 ? QStringLiteral("682.57") : QStringLiteral("655.35");
        row("the highest") << highest << highest;
    }
}

void TestPhotoMeasuring::calibratedFeatureMeasuresItsSize()
{
    QFETCH(int, dpi);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    // The offscreen screen's own 100 dpi, or Qt Test's 96.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, dpi == 96);
    startWindow();
    QCOMPARE(liveDpi, dpi);

    const bool noDensity = typed == QLatin1String("0 dpm");
    magBox()->setText(noDensity ? QStringLiteral("None") : typed);
    emit magBox()->focussed(false);
    auto *list = child<PhotoView>(window.get(), "PhotolistView");
    action(window.get(), "actionPhoto")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(list->entries.size(), 1, 10000);
    const QString first = list->entries.first()->filePath();
    if (noDensity) {
        // A JFIF header that gives 0 dots per inch.
        QByteArray bytes = readFile(first);
        QCOMPARE(bytes.mid(6, 5), QByteArray("JFIF\0", 5));
        bytes[13] = 1;
        bytes.replace(14, 4, QByteArray(4, '\0'));
        QVERIFY(writeFile(first, bytes));
    }
    list->openItem(list->model()->index(0, 0));
    editor = list->openWindows.value(first);
    QVERIFY(editor && QTest::qWaitForWindowExposed(editor));
    view = editor->findChild<QGraphicsView *>();
    scene = editor->findChild<DiagramScene *>();
    auto *pictureMag = editor->findChild<QLineEdit *>(QStringLiteral("pictureMagEdit"));
    QCOMPARE(pictureMag->text(), shown);

    // A feature 250 pixels long, measured as the photo was taken.
    const QPoint origin = view->mapFromScene(QPointF(0, 0));
    const QPoint from = origin + QPoint(20, 40), to = origin + QPoint(270, 40);
    const double pixels = QLineF(scenePoint(from), scenePoint(to)).length();
    QCOMPARE(pixels, 250.0);
    drag(from, to);
    MeasureLine *feature = itemsOf<MeasureLine>(scene).last();
    if (noDensity) {
        QCOMPARE(ItemPainting(feature).allText(), QStringLiteral("None"));
    } else if (shown == QLatin1String("None")) {
        // Not calibrated: thirty times the photo's own dots per metre.
        const double millimetres = pixels / (30.0 * QImage(first).dotsPerMeterX()) * 1000;
        QCOMPARE(ItemPainting(feature).allText(), twoDecimals(millimetres) + QStringLiteral(" mm"));
    } else {
        QCOMPARE(ItemPainting(feature).allText(), length(pixels, shown.toDouble()));
    }

    // Calibrated to its real size of 8 mm, for the photos to come as well.
    button("calibrationButton")->click();
    const auto answer = answerCalibration(QStringLiteral("8"), true);
    drag(from, to);
    QVERIFY(answer->answered);
    const QString calibrated = pictureMag->text();
    QCOMPARE(magBox()->text(), calibrated);
    const QStringList sizes
        = {QStringLiteral("8.00 mm"), QStringLiteral("0.80 cm"), QStringLiteral("0.31 inch")};
    const QStringList units = {QStringLiteral("mm"), QStringLiteral("cm"), QStringLiteral("inch")};
    for (int i = 0; i < units.size(); ++i) {
        chooseEntry("measureButton", units.at(i));
        QCOMPARE(ItemPainting(feature).allText(), sizes.at(i));
    }
    chooseEntry("measureButton", QStringLiteral("mm"));

    // The next photo, taken at the magnification the calibration gave, shows the feature at
    // the same size.
    QVERIFY(takePhoto());
    QCOMPARE(editor->findChild<QLineEdit *>(QStringLiteral("pictureMagEdit"))->text(), calibrated);
    const QPoint nextOrigin = view->mapFromScene(QPointF(0, 0));
    drag(nextOrigin + QPoint(20, 40), nextOrigin + QPoint(270, 40));
    QCOMPARE(ItemPainting(itemsOf<MeasureLine>(scene).last()).allText(), sizes.first());
}

QTEST_MAIN(TestPhotoMeasuring)
#include "tst_photomeasuring.moc"
