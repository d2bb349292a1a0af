#include "windowtestsupport.h"

#include "framelabel.h"
#include "mainwindow.h"
#include "photoview.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace WindowTest;

namespace {

// The colours of the stand-in camera's bars, left to right.
const QColor barColours[]
    = {Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue, Qt::black};

bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8
           && qAbs(a.blue() - b.blue()) <= 8;
}

QString describe(const QColor &colour)
{
    return QStringLiteral("rgb(%1, %2, %3)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue());
}

} // namespace

// What the live view shows on the X screen: the picture, the bars beside it, the
// crossing, the notice without a camera, the hover preview over live frames and
// full screen. A grab would paint the view even where nobody can see it.
class TestLiveView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pictureBarsAndCrossing_data();
    void pictureBarsAndCrossing();
    void noticeWithoutCamera();
    void hoverPreviewStaysOverLiveFrames();
    void fullScreen();
    void newFramesNeedNoRepaint_data();
    void newFramesNeedNoRepaint();
    void uncoveredViewShowsItsLastFrame();

private:
    // The window on a camera of colour bars of that size (none: no camera).
    void startWindow(const QSize &cameraSize);
    // The window on that camera (none: no camera).
    void startWindow(const QList<StandInCamera> &cameras);
    FrameLabel *view() const;
    // The view as it is on the screen, kept as an artifact under that name.
    QImage shownView(const QString &name) const;
    // The picture's pixel at (x, y) of the camera frame, on the screen.
    static QPoint onScreen(const QRect &picture, const QSize &frame, double x, double y);

    std::unique_ptr<QTemporaryDir> scratch;
    std::unique_ptr<MainWindow> window;
    // Kept, since in full screen it is no child of the window.
    QPointer<FrameLabel> liveView;
};

void TestLiveView::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    setTestProgramName();
}

void TestLiveView::init()
{
    scratch = settingsScratch();
    QVERIFY(scratch);
    // The icons are read by bare name from the program's folder.
    QDir::setCurrent(qEnvironmentVariable("CAMDESK_BIN_DIR"));
}

void TestLiveView::cleanup()
{
    window.reset();
    qunsetenv("QT_XCB_NO_MITSHM");
    qApp->setStyleSheet(QString());
    DeviceTable::clear();
}

void TestLiveView::startWindow(const QSize &cameraSize)
{
    QList<StandInCamera> cameras;
    if (cameraSize.isValid()) {
        StandInCamera camera;
        camera.size = cameraSize;
        cameras.append(camera);
    }
    startWindow(cameras);
}

void TestLiveView::startWindow(const QList<StandInCamera> &cameras)
{
    QVERIFY(StandInCamera::use(scratch->filePath(QStringLiteral("devices.json")), cameras));
    window = std::make_unique<MainWindow>();
    liveView = child<FrameLabel>(window.get(), "frameLabel");
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    if (!cameras.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(showsFrame(window.get()), 10000);
        // A few frames on, so that the screen shows one at the view's size.
        QVERIFY(waitForNewFrames(window.get(), 3, 10000));
    }
}

FrameLabel *TestLiveView::view() const
{
    return liveView;
}

QImage TestLiveView::shownView(const QString &name) const
{
    FrameLabel *live = view();
    const QImage shot = screenArea(QRect(live->mapToGlobal(QPoint(0, 0)), live->size()));
    const QString artifacts = QStringLiteral(ARTIFACTS_DIR);
    QDir().mkpath(artifacts);
    shot.save(QStringLiteral("%1/liveview-%2.png").arg(artifacts, name));
    return shot.convertToFormat(QImage::Format_RGB32);
}

QPoint TestLiveView::onScreen(const QRect &picture, const QSize &frame, double x, double y)
{
    return QPoint(picture.x() + int(x * picture.width() / frame.width()),
                  picture.y() + int(y * picture.height() / frame.height()));
}

void TestLiveView::pictureBarsAndCrossing_data()
{
    QTest::addColumn<QSize>("cameraSize");
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<QColor>("barColour");
    QTest::addColumn<QColor>("edgeColour");

    const QColor grey(Qt::darkGray);
    QTest::newRow("bars above and below") << QSize(480, 240) << QString() << grey << grey;
    QTest::newRow("bars at the sides") << QSize(240, 320) << QString() << grey << grey;
    // A style sheet's background fills the bars, its border runs round them.
    QTest::newRow("style sheet") << QSize(480, 240)
                                 << QStringLiteral("FrameLabel { background-color: rgb(0, 160, 0); "
                                                   "border: 4px solid rgb(255, 0, 0) }")
                                 << QColor(0, 160, 0) << QColor(255, 0, 0);
}

void TestLiveView::pictureBarsAndCrossing()
{
    QFETCH(QSize, cameraSize);
    QFETCH(QString, styleSheet);
    QFETCH(QColor, barColour);
    QFETCH(QColor, edgeColour);
    qApp->setStyleSheet(styleSheet);
    startWindow(cameraSize);
    FrameLabel *live = view();
    QVERIFY(live->showCrossing);
    const QRect picture = live->pictureRect();
    QCOMPARE(picture.size(), cameraSize.scaled(live->size(), Qt::KeepAspectRatio));
    const QImage shown
        = shownView(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), '-'));
    QCOMPARE(shown.size(), live->size());

    // Beside the picture: the bars, and at their outer edge the border if any.
    const bool wide = picture.width() == live->width();
    const QPoint bar = wide ? QPoint(live->width() / 4, picture.top() / 2)
                            : QPoint(picture.left() / 2, live->height() / 4);
    const QPoint edge = wide ? QPoint(live->width() / 4, 1) : QPoint(1, live->height() / 4);
    QVERIFY2(shown.pixelColor(bar) == barColour, qPrintable(describe(shown.pixelColor(bar))));
    QVERIFY2(shown.pixelColor(edge) == edgeColour, qPrintable(describe(shown.pixelColor(edge))));

    // The picture: each colour bar where the camera has it, in the upper half.
    const double barWidth = (cameraSize.width() + 7) / 8;
    for (int i = 0; i < 8; ++i) {
        const QPoint at
            = onScreen(picture, cameraSize, (i + 0.5) * barWidth, cameraSize.height() / 4.0);
        QVERIFY2(near(shown.pixelColor(at), barColours[i]),
                 qPrintable(QStringLiteral("bar %1 at %2,%3: %4")
                                .arg(i)
                                .arg(at.x())
                                .arg(at.y())
                                .arg(describe(shown.pixelColor(at)))));
    }

    // The crossing through the picture's centre, over the bars of the picture.
    const int middleX = picture.x() + picture.width() / 2;
    const int middleY = picture.y() + picture.height() / 2;
    const QColor blue(Qt::blue);
    for (const int x : {picture.left() + 2, picture.left() + picture.width() / 4}) {
        QVERIFY(shown.pixelColor(x, middleY) == blue || shown.pixelColor(x, middleY - 1) == blue);
    }
    for (const int y : {picture.top() + 2, picture.top() + picture.height() * 3 / 4}) {
        QVERIFY(shown.pixelColor(middleX, y) == blue || shown.pixelColor(middleX - 1, y) == blue);
    }
}

void TestLiveView::noticeWithoutCamera()
{
    startWindow(QSize());
    auto *notice = view()->findChild<QLabel *>();
    QVERIFY(notice && notice->isVisible());
    const QImage shown = shownView(QStringLiteral("no-camera"));
    // The white notice in the middle of the dark view.
    QCOMPARE(shown.pixelColor(notice->geometry().topLeft() + QPoint(8, 8)), QColor(Qt::white));
    QCOMPARE(shown.pixelColor(4, 4), QColor(Qt::darkGray));
    QCOMPARE(shown.pixelColor(shown.width() - 4, shown.height() / 3), QColor(Qt::darkGray));
    int dark = 0;
    for (int x = notice->x(); x < notice->geometry().right(); ++x)
        dark += qGray(shown.pixel(x, notice->geometry().center().y())) < 100;
    QVERIFY2(dark > 0, "no text on the notice");
}

void TestLiveView::hoverPreviewStaysOverLiveFrames()
{
    startWindow(QSize(320, 240));
    const QString picture = scratch->filePath(QStringLiteral("hovered.png"));
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 128));
    QVERIFY(image.save(picture));
    auto *preview = child<QLabel>(window.get(), "PreviewLabel");
    emit child<PhotoView>(window.get(), "PhotolistView")->mouseInItem(picture);
    QTRY_VERIFY_WITH_TIMEOUT(!preview->pixmap(Qt::ReturnByValue).isNull(), 10000);
    QVERIFY(waitForNewFrames(window.get(), 2, 10000));

    // Frames go on coming under the preview; the screen keeps showing it.
    const QImage first = shownView(QStringLiteral("hover-preview"));
    QCOMPARE(first.pixelColor(first.width() / 2, first.height() / 2), QColor(0, 128, 128));
    QCOMPARE(first.pixelColor(4, 4), QColor(Qt::darkGray));
    QVERIFY(waitForNewFrames(window.get(), 5, 10000));
    QCOMPARE(shownView(QStringLiteral("hover-preview-later")), first);

    // Once left, the live picture is back.
    emit child<PhotoView>(window.get(), "PhotolistView")->mouseOutItem();
    QVERIFY(waitForNewFrames(window.get(), 2, 10000));
    const QImage after = shownView(QStringLiteral("after-hover"));
    const QRect shownPicture = view()->pictureRect();
    const QPoint yellow = onScreen(shownPicture, QSize(320, 240), 60, 60);
    QVERIFY2(near(after.pixelColor(yellow), Qt::yellow),
             qPrintable(describe(after.pixelColor(yellow))));
}

void TestLiveView::fullScreen()
{
    startWindow(QSize(480, 240));
    action(window.get(), "actionFullscreen_mode")->toggle();
    FrameLabel *live = view();
    QVERIFY(live->isWindow());
    QVERIFY(QTest::qWaitForWindowExposed(live));
    // New frames reach the view that is now a window of its own.
    for (int frame = 0; frame < 3; ++frame) {
        const qint64 before = live->frame().cacheKey();
        QTRY_VERIFY_WITH_TIMEOUT(live->frame().cacheKey() != before, 10000);
    }
    const QImage shown = shownView(QStringLiteral("full-screen"));
    const QRect picture = live->pictureRect();
    QVERIFY(picture.top() > 30);
    QCOMPARE(shown.pixelColor(live->width() - 4, picture.top() / 2), QColor(Qt::darkGray));
    const QPoint cyan = onScreen(picture, QSize(480, 240), 150, 60);
    QVERIFY2(near(shown.pixelColor(cyan), Qt::cyan), qPrintable(describe(shown.pixelColor(cyan))));
    // The hint at the top left: black letters edged in white, on the bar.
    int black = 0;
    int white = 0;
    for (int y = 4; y < 26; ++y) {
        for (int x = 10; x < 300; ++x) {
            const int grey = qGray(shown.pixel(x, y));
            black += grey < 40;
            white += grey > 220;
        }
    }
    QVERIFY2(black > 200 && white > 200, qPrintable(QStringLiteral("%1 %2").arg(black).arg(white)));
    action(window.get(), "actionFullscreen_mode")->toggle();
    QVERIFY(!live->isWindow());
}

void TestLiveView::newFramesNeedNoRepaint_data()
{
    QTest::addColumn<bool>("sharedMemory");
    // Qt's backing store waits for the X server before each paint into its
    // shared image: frames go to the screen without it.
    QTest::newRow("shared memory") << true;
    // Without MIT-SHM the view paints its frames as any widget.
    QTest::newRow("no shared memory") << false;
}

void TestLiveView::newFramesNeedNoRepaint()
{
    QFETCH(bool, sharedMemory);
    if (!sharedMemory)
        qputenv("QT_XCB_NO_MITSHM", "1");
    StandInCamera camera;
    camera.takesAskedSize = true;
    camera.pattern = QStringLiteral("ball"); // a ball that moves from frame to frame
    startWindow({camera});
    EventCount paints(QEvent::Paint);
    view()->installEventFilter(&paints);

    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), '-');
    const QImage first = shownView(tag + QStringLiteral("-first"));
    QVERIFY(waitForNewFrames(window.get(), 10, 10000));
    // The screen shows the ball elsewhere, and the crossing over it.
    QTRY_VERIFY_WITH_TIMEOUT(shownView(tag + QStringLiteral("-later")) != first, 10000);
    const QImage later = shownView(tag + QStringLiteral("-crossing"));
    const QRect picture = view()->pictureRect();
    const int middleY = picture.y() + picture.height() / 2;
    QVERIFY(later.pixelColor(picture.left() + 2, middleY) == QColor(Qt::blue)
            || later.pixelColor(picture.left() + 2, middleY - 1) == QColor(Qt::blue));
    if (sharedMemory)
        QVERIFY2(paints.count() < 3, qPrintable(QStringLiteral("%1 paints").arg(paints.count())));
}

void TestLiveView::uncoveredViewShowsItsLastFrame()
{
    FrameLabel live(nullptr);
    live.setGeometry(100, 100, 320, 240);
    live.show();
    QVERIFY(QTest::qWaitForWindowExposed(&live));
    const auto centre = [&live] {
        const QRect area(live.mapToGlobal(QPoint(0, 0)), live.size());
        const QImage shot = screenArea(area);
        return shot.isNull() ? QColor() : shot.pixelColor(area.width() / 2, area.height() / 2);
    };
    for (const QColor &colour : {QColor(Qt::red), QColor(Qt::green)}) {
        QImage frame(320, 240, QImage::Format_RGB32);
        frame.fill(colour);
        live.setFrame(frame, frame);
        QTRY_COMPARE_WITH_TIMEOUT(centre(), colour, 10000);
    }

    // A window over the view, then gone: the frame comes back, not an older picture.
    QWidget cover;
    cover.setAutoFillBackground(true);
    QPalette blue = cover.palette();
    blue.setColor(QPalette::Window, Qt::blue);
    cover.setPalette(blue);
    cover.setGeometry(live.geometry());
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    QTRY_COMPARE_WITH_TIMEOUT(centre(), QColor(Qt::blue), 10000);
    cover.hide();
    QTRY_COMPARE_WITH_TIMEOUT(centre(), QColor(Qt::green), 10000);
}

QTEST_MAIN(TestLiveView)
#include "tst_liveview.moc"
