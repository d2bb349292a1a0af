#include "windowtestsupport.h"

#include "globelsettings.h"
#include "mainwindow.h"
#include "testsupport.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace WindowTest;

// Renders the real window on an X server and keeps the picture as an artifact.
class TestScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowShowsLiveFrames();
    void firstSizeShowsTheWholeLiveView();
};

void TestScreenshot::initTestCase()
{
    setTestProgramName();
}

void TestScreenshot::windowShowsLiveFrames()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const std::unique_ptr<QTemporaryDir> scratch = settingsScratch();
    QVERIFY(scratch);
    // The icons are read by bare name from the program's folder.
    QDir::setCurrent(qEnvironmentVariable("CAMDESK_BIN_DIR"));
    StandInCamera camera;
    camera.takesAskedSize = true;
    StandInCamera::use(scratch->filePath(QStringLiteral("devices.json")), {camera});

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(showsFrame(&window), 10000);

    // The colours the screen shows in the live view, until the bars have reached it.
    auto *view = window.findChild<QWidget *>(QStringLiteral("frameLabel"));
    const QRect liveArea(view->mapTo(&window, QPoint(0, 0)), view->size());
    QPixmap shot;
    const auto shownColours = [&] {
        shot = window.windowHandle()->screen()->grabWindow(window.winId());
        const QImage live = shot.toImage().copy(liveArea).convertToFormat(QImage::Format_RGB32);
        QSet<QRgb> colours;
        for (int y = 0; y < live.height(); y += 4) {
            for (int x = 0; x < live.width(); x += 4)
                colours.insert(live.pixel(x, y) & 0xf0f0f0);
        }
        return colours.size();
    };
    int colours = 0;
    const bool barsShown = QTest::qWaitFor([&] { return (colours = shownColours()) >= 6; }, 10000);

    const QString artifacts = QStringLiteral(ARTIFACTS_DIR);
    QDir().mkpath(artifacts);
    QVERIFY(shot.save(artifacts + QStringLiteral("/mainwindow.png")));
    QVERIFY2(barsShown, qPrintable(QString::number(colours)));
}

// The window as it first opens: the live view's 640 x 480 whole between the tool bar and the
// status bar, on the screen.
void TestScreenshot::firstSizeShowsTheWholeLiveView()
{
    const std::unique_ptr<QTemporaryDir> scratch = settingsScratch();
    QVERIFY(scratch);
    GlobelSettings::instance()->showCrossing = false;
    QDir::setCurrent(qEnvironmentVariable("CAMDESK_BIN_DIR"));
    StandInCamera camera;
    camera.takesAskedSize = true;
    camera.pattern = QStringLiteral("red");
    StandInCamera::use(scratch->filePath(QStringLiteral("devices.json")), {camera});

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(showsFrame(&window), 10000);
    QVERIFY(window.width() >= 844 && window.height() >= 577);

    auto *view = window.findChild<QWidget *>(QStringLiteral("frameLabel"));
    QCOMPARE(view->size(), QSize(640, 480));
    const QRect onScreen(view->mapToGlobal(QPoint(0, 0)), view->size());
    const auto isRed
        = [](QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60; };
    const auto redRows = [&] {
        const QImage shown = screenArea(onScreen);
        int rows = 0;
        while (rows < shown.height() && isRed(shown.pixel(0, rows))
               && isRed(shown.pixel(shown.width() / 2, rows))
               && isRed(shown.pixel(shown.width() - 1, rows)))
            ++rows;
        return rows;
    };
    // Every row of the picture is seen, the last one too, with the status bar below it.
    QTRY_COMPARE_WITH_TIMEOUT(redRows(), 480, 10000);
    auto *status = window.findChild<QWidget *>(QStringLiteral("statusBar"));
    QVERIFY(status->isVisible());
    QVERIFY(status->mapToGlobal(QPoint(0, 0)).y() >= onScreen.bottom());
    QVERIFY(window.geometry().contains(status->mapToGlobal(QPoint(0, status->height() - 1))));
}

QTEST_MAIN(TestScreenshot)
#include "tst_screenshot.moc"
