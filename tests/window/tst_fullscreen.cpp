#include "windowtestsupport.h"

#include "framelabel.h"
#include "mainwindow.h"
#include "testsupport.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace WindowTest;

namespace {

// The map state xwininfo reports for a native window ("IsViewable" when it
// and all its ancestors are mapped).
QString mapState(WId window)
{
    QProcess info;
    info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    if (!info.waitForFinished(10000))
        return QString();
    for (const QString &line : QString::fromLocal8Bit(info.readAllStandardOutput()).split('\n')) {
        if (line.trimmed().startsWith(QLatin1String("Map State:")))
            return line.section(QLatin1Char(':'), 1).trimmed();
    }
    return QString();
}

// The native window that holds the live view on the screen: its own, or the
// one of the nearest native ancestor.
WId nativeWindowOf(QWidget *view)
{
    QWidget *native = view;
    while (native && !native->internalWinId())
        native = native->parentWidget();
    return native ? native->internalWinId() : 0;
}

// Input goes through the native window that holds the view, the way the X
// server delivers it, not straight to the widget.
void doubleClick(QWidget *view)
{
    QWidget *window = view->window();
    const QPoint centre = view->mapTo(window, view->rect().center());
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
}

// The press takes the full-screen window away; the server would send the
// release to whichever window has the focus then.
void pressEscape(QWidget *view)
{
    const QPointer<QWindow> window = view->window()->windowHandle();
    QTest::keyPress(window, Qt::Key_Escape);
    if (window)
        QTest::keyRelease(window, Qt::Key_Escape);
}

// Polls by the clock: each screenshot takes a while, so counting the polls
// (as QTRY_VERIFY does) would stretch the time-out many times over.
template<typename Condition>
bool waitUntil(Condition condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(50);
    }
    return true;
}

bool sameImage(const QImage &a, const QImage &b)
{
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Going in and out of full screen leaves a live picture, checked on the X
// screen: an in-process grab paints a widget that nobody can see.
class FullScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void inAndOutThreeTimes();

private:
    // The picture in the live view's screen area changes, and its native
    // window is mapped.
    void verifyLivePicture(FrameLabel *view, const char *where);
};

void FullScreenTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    setTestProgramName();
}

void FullScreenTest::verifyLivePicture(FrameLabel *view, const char *where)
{
    QTRY_VERIFY2_WITH_TIMEOUT(view->isVisible(), where, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(mapState(nativeWindowOf(view)), QStringLiteral("IsViewable"), 10000);
    const QRect area(view->mapToGlobal(QPoint(0, 0)), view->size());
    const QImage first = screenArea(area);
    QVERIFY2(!first.isNull(), "no screenshot");
    QVERIFY2(waitUntil([&] { return !sameImage(screenArea(area), first); }, 10000), where);
}

void FullScreenTest::inAndOutThreeTimes()
{
    const std::unique_ptr<QTemporaryDir> scratch = settingsScratch();
    QVERIFY(scratch);
    QDir::setCurrent(qEnvironmentVariable("CAMDESK_BIN_DIR"));
    StandInCamera camera;
    camera.takesAskedSize = true;
    camera.pattern = QStringLiteral("ball");
    QVERIFY(StandInCamera::use(scratch->filePath(QStringLiteral("devices.json")), {camera}));

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(showsFrame(&window), 10000);
    auto *view = child<FrameLabel>(&window, "frameLabel");
    QAction *fullScreen = action(&window, "actionFullscreen_mode");
    verifyLivePicture(view, "before full screen");

    for (int round = 0; round < 3; ++round) {
        doubleClick(view);
        QVERIFY(fullScreen->isChecked());
        QVERIFY(QTest::qWaitForWindowExposed(view));
        verifyLivePicture(view, "in full screen");

        // Out by Escape, then by a double click, then by Escape again.
        if (round == 1)
            doubleClick(view);
        else
            pressEscape(view);
        QVERIFY(!fullScreen->isChecked());
        QCOMPARE(view->window(), &window);
        // No native window of its full-screen days may stay behind, unmapped.
        QVERIFY(!view->windowHandle());
        verifyLivePicture(view, "back in the window");
    }
}

QTEST_MAIN(FullScreenTest)
#include "tst_fullscreen.moc"
