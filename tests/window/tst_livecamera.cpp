#include "windowtestsupport.h"

#include "framelabel.h"
#include "globelsettings.h"
#include "mainwindow.h"
#include "photoview.h"
#include "testsupport.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

using namespace WindowTest;

namespace {

// A 320x240 test picture at 30 frames per second that ends after `frames`.
QJsonObject endingCamera(int frames)
{
    // The frame count goes into num-buffers, so 90 frames at 30/1 end the source after about three
    // seconds; the -1 that the busy-window test passes leaves GStreamer's count unbounded.
    return DeviceTable::microscope(
        QStringLiteral("pipeline"),
        QStringLiteral("videotestsrc num-buffers=%1 ! video/x-raw,format=BGR,width=320,"
                       "height=240,framerate=30/1 ! appsink")
            .arg(frames));
}

// Matches the exact notice text among the frame label's direct QLabel children only, and returns
// null when none matches, so any change to that text makes showsNotice false.
QLabel *notice(MainWindow *window)
{
    const QList<QLabel *> labels
        = child<QWidget>(window, "frameLabel")
              ->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    for (QLabel *label : labels) {
        if (label->text() == QStringLiteral("Please connect your Microscope to your computer!"))
            return label;
    }
    return nullptr;
}

bool showsNotice(MainWindow *window)
{
    QLabel *label = notice(window);
    return label && label->isVisible();
}

bool commandsEnabled(MainWindow *window)
{
    // Needs all three actions enabled; commandsGreyed needs all three disabled, so a window with
    // mixed states fails both checks.
    return action(window, "actionPhoto")->isEnabled() && action(window, "actionVideo")->isEnabled()
           && action(window, "actionTimer")->isEnabled();
}

bool commandsGreyed(MainWindow *window)
{
    return !action(window, "actionPhoto")->isEnabled()
           && !action(window, "actionVideo")->isEnabled()
           && !action(window, "actionTimer")->isEnabled();
}

// An image sequence of a white disc on black, of the given frame size.
QString writeDiscSequence(const QString &folder, const QSize &size)
{
    QDir().mkpath(folder);
    // Draws two identical frames, 00.png and 01.png, which the %02d pattern returned below
    // matches.
    for (int frame = 0; frame < 2; ++frame) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::white);
        painter.setPen(Qt::NoPen);
        // For 1280x720 the radius is 240, so the 480-pixel disc fits inside the frame's height.
        const int radius = size.height() / 3;
        painter.drawEllipse(QPoint(size.width() / 2, size.height() / 2), radius, radius);
        painter.end();
        image.save(QStringLiteral("%1/%2.png").arg(folder).arg(frame, 2, 10, QLatin1Char('0')));
    }
    return folder + QStringLiteral("/%02d.png");
}

// The extent of the bright pixels in a picture.
QRect brightArea(const QImage &picture)
{
    QRect area;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A pixel counts as bright above gray level 128; the union grows a bounding rectangle,
            // which stays empty when no pixel is bright.
            if (qGray(image.pixel(x, y)) > 128)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

} // namespace

// The live camera as a user meets it: a camera that goes away and comes back,
// and a picture that keeps its shape.
class TestLiveCamera : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lostCameraIsSearchedForAgain_data();
    void lostCameraIsSearchedForAgain();
    void pictureKeepsItsAspectRatio();
    void busyWindowIsToldOfTheNewestFrameOnly();

private:
    std::unique_ptr<QTemporaryDir> scratch;
    std::unique_ptr<MainWindow> window;
};

void TestLiveCamera::init()
{
    scratch = settingsScratch();
    QVERIFY(scratch);
    // Relative paths the window uses resolve against the directory named by CAMDESK_BIN_DIR.
    QDir::setCurrent(qEnvironmentVariable("CAMDESK_BIN_DIR"));
}

void TestLiveCamera::cleanup()
{
    // The window goes first, so it never runs while the device table it reads is cleared.
    window.reset();
    DeviceTable::clear();
    scratch.reset();
}

void TestLiveCamera::lostCameraIsSearchedForAgain_data()
{
    QTest::addColumn<bool>("recording");
    QTest::newRow("live") << false;
    QTest::newRow("recording") << true;
}

void TestLiveCamera::lostCameraIsSearchedForAgain()
{
    QFETCH(bool, recording);
    const QString table = scratch->filePath(QStringLiteral("devices.json"));
    // Ninety frames give about three seconds of live picture before the source ends by itself.
    QVERIFY(DeviceTable::use(table, {endingCamera(90)}));
    MessageLog log;
    window = std::make_unique<MainWindow>();
    window->show();
    QTRY_VERIFY_WITH_TIMEOUT(showsFrame(window.get()), 10000);
    QVERIFY(commandsEnabled(window.get()));
    QVERIFY(!showsNotice(window.get()));
    if (recording) {
        action(window.get(), "actionVideo")->setChecked(true);
        QVERIFY(waitForRecordingOpen(30000));
    }
    // Unplugged: the source ends, and the search finds nothing for a while.
    QVERIFY(DeviceTable::use(table, {}));

    QTRY_VERIFY_WITH_TIMEOUT(showsNotice(window.get()), 15000);
    QVERIFY(commandsGreyed(window.get()));
    QVERIFY(!showsFrame(window.get()));
    // The loss is reported exactly once, and at most one null image reaches the processing thread.
    QCOMPARE(log.warnings().count(QStringLiteral("ERROR: Camera lost.")), 1);
    QVERIFY(log.count(QStringLiteral("ERROR: Processing thread received a NULL image.")) <= 1);
    QVERIFY(!action(window.get(), "actionVideo")->isChecked());

    // Nothing is left to take: no stale photo.
    const QDir photos(GlobelSettings::instance()->getPhotoDirectory());
    // The slot is called by name because the photo action is greyed now; an empty photo folder
    // shows it saved nothing.
    QMetaObject::invokeMethod(window.get(), "doCapturePhoto");
    QCOMPARE(photos.entryList(QDir::Files).size(), 0);

    auto *videos = child<PhotoView>(window.get(), "VideolistView");
    if (recording) {
        // A recording cut short by the loss still gives one list entry and a file of more than ten
        // frames.
        QCOMPARE(videos->entries.size(), 1);
        const QString file = QDir(GlobelSettings::instance()->getVideoDirectory())
                                 .entryInfoList({QStringLiteral("*.avi")})
                                 .value(0)
                                 .filePath();
        QVERIFY2(countFrames(file) > 10, qPrintable(file));
    } else {
        QCOMPARE(videos->entries.size(), 0);
    }

    // Plugged in again: the picture comes back within the search's 1.5 s.
    StandInCamera camera;
    camera.takesAskedSize = true;
    QVERIFY(StandInCamera::use(table, {camera}));
    QTRY_VERIFY_WITH_TIMEOUT(showsFrame(window.get()), 10000);
    QVERIFY(waitForNewFrames(window.get(), 5, 10000));
    QVERIFY(commandsEnabled(window.get()));
    QVERIFY(!showsNotice(window.get()));
    QCOMPARE(log.warnings().count(QStringLiteral("ERROR: Camera lost.")), 1);
}

void TestLiveCamera::pictureKeepsItsAspectRatio()
{
    const QString pattern
        = writeDiscSequence(scratch->filePath(QStringLiteral("disc")), QSize(1280, 720));
    QVERIFY(DeviceTable::use(scratch->filePath(QStringLiteral("devices.json")),
                             {DeviceTable::microscope(QStringLiteral("sequence"), pattern)}));
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY_WITH_TIMEOUT(showsFrame(window.get()), 10000);
    // The shown frame keeps the sequence's full 1280x720 size.
    QCOMPARE(shownFrame(window.get()).size(), QSize(1280, 720));
    auto *view = child<FrameLabel>(window.get(), "frameLabel");
    QVERIFY(waitForNewFrames(window.get(), 3, 10000));

    // Bars above and below the 16:9 picture in the 4:3 label; the disc round.
    const QImage grabbed = view->grab().toImage();
    const QRect picture = view->pictureRect();
    // The 16:9 picture fills the label's width and leaves bars; in a 640x480 label, for example,
    // it would be 640x360 with 60-pixel bars.
    QCOMPARE(picture.width(), view->width());
    QVERIFY(picture.height() < view->height());
    const QRect disc = brightArea(grabbed);
    QVERIFY(!disc.isEmpty());
    // Allows a difference of 2 pixels or 2% of the disc's height, whichever is larger; a 240-pixel
    // disc may differ by 4.
    QVERIFY2(qAbs(disc.width() - disc.height()) <= qMax(2, disc.height() / 50),
             qPrintable(QStringLiteral("%1 x %2").arg(disc.width()).arg(disc.height())));
    // The disc, and so the picture, sits centred vertically within 2 pixels.
    QVERIFY(qAbs(disc.center().y() - view->height() / 2) <= 2);
    // Row 1 in the middle column lies in the top bar, which is painted dark gray.
    QCOMPARE(qGray(grabbed.pixel(view->width() / 2, 1)), qGray(QColor(Qt::darkGray).rgb()));
}

void TestLiveCamera::busyWindowIsToldOfTheNewestFrameOnly()
{
    QVERIFY(
        DeviceTable::use(scratch->filePath(QStringLiteral("devices.json")), {endingCamera(-1)}));
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(waitForNewFrames(window.get(), 3, 10000));

    // Busy for a second, as with a slow disk, while the camera goes on: what
    // waits for the window is one notice, not a picture per frame.
    QThread::msleep(1000);
    // The queued calls delivered to the window.
    EventCount calls(QEvent::MetaCall);
    window->installEventFilter(&calls);
    QCoreApplication::sendPostedEvents(window.get(), QEvent::MetaCall);
    QVERIFY2(calls.count() <= 1, qPrintable(QString::number(calls.count())));
    // Frames keep arriving after the backlog is delivered.
    QVERIFY(waitForNewFrames(window.get(), 3, 10000));
}

QTEST_MAIN(TestLiveCamera)
#include "tst_livecamera.moc"
