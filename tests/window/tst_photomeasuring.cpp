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

class TestPhotoMeasuring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyToolMeasuresWhatThePhotoShows();
    void editorSetsTheCaptureMagnificationOfTheMainWindow();

private:
    void takePhotoAndOpenIt();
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
    MagLineEdit *magBox() const { return window->findChild<MagLineEdit *>(); }

    std::unique_ptr<QTemporaryDir> scratch;
    std::unique_ptr<MainWindow> window;
    QPointer<PreviewWindow> editor;
    QGraphicsView *view = nullptr;
    DiagramScene *scene = nullptr;
};

void TestPhotoMeasuring::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tarquel"));
    QCoreApplication::setApplicationName(QStringLiteral("Halvenor"));
}

void TestPhotoMeasuring::init()
{
    scratch = std::make_unique<QTemporaryDir>();
    QVERIFY(scratch->isValid());
    resetSettings(scratch->path());
    QDir::setCurrent(scratch->path());
    takePhotoAndOpenIt();
}

void TestPhotoMeasuring::cleanup()
{
    if (editor) {
        MessageBoxAnswerer discard(QMessageBox::Discard);
        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    window.reset();
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    scratch.reset();
}

void TestPhotoMeasuring::takePhotoAndOpenIt()
{
    StandInCamera::use(scratch->filePath(QStringLiteral("devices.json")), {StandInCamera()});
    window = std::make_unique<MainWindow>();
    window->show();
    QTRY_VERIFY_WITH_TIMEOUT(showsFrame(window.get()), 10000);
    liveDpi = shownFrame(window.get()).logicalDpiX();

    // The user types the magnification into the box and leaves it, then takes a photo.
    magBox()->setText(QString::number(takenAt));
    emit magBox()->focussed(false);
    QCOMPARE(magBox()->text(), QStringLiteral("2.50"));
    action(window.get(), "actionPhoto")->trigger();
    auto *list = child<PhotoView>(window.get(), "PhotolistView");
    QCOMPARE(list->entries.size(), 1);

    list->openItem(list->model()->index(0, 0));
    editor = list->openWindows.value(list->entries.first()->filePath());
    QVERIFY(editor);
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    view = editor->findChild<QGraphicsView *>();
    scene = editor->findChild<DiagramScene *>();
    QCOMPARE(editor->findChild<QLineEdit *>(QStringLiteral("pictureMagEdit"))->text(),
             QStringLiteral("2.50"));
    QVERIFY(scene->sceneRect().width() >= 300);
}

void TestPhotoMeasuring::everyToolMeasuresWhatThePhotoShows()
{
    const QPoint origin = view->mapFromScene(QPointF(0, 0));
    const auto at = [origin](int x, int y) { return origin + QPoint(x, y); };

    // Any angle line.
    drag(at(20, 30), at(263, 107));
    const QLineF line(scenePoint(at(20, 30)), scenePoint(at(263, 107)));
    MeasureLine *measured = itemsOf<MeasureLine>(scene).last();
    QCOMPARE(ItemPainting(measured).allText(), length(line.length(), takenAt));

    // Continuous line: each segment shows its own length.
    chooseEntry("measureButton", QStringLiteral("Continuous Line"));
    const QList<QPoint> corners = {at(30, 150), at(181, 163), at(211, 222)};
    for (const QPoint &corner : corners)
        click(corner);
    const QList<MeasureLine *> lines = itemsOf<MeasureLine>(scene);
    QCOMPARE(lines.size(), 4);
    for (int i = 1; i < corners.size(); ++i) {
        const double pixels
            = QLineF(scenePoint(corners.at(i - 1)), scenePoint(corners.at(i))).length();
        QCOMPARE(ItemPainting(lines.at(i + 1)).allText(), length(pixels, takenAt));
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
    QCOMPARE(scene->undoStack()->count(), 7);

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

QTEST_MAIN(TestPhotoMeasuring)
#include "tst_photomeasuring.moc"
