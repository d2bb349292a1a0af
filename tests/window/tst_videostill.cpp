#include "windowtestsupport.h"

#include "capturefile.h"
#include "globelsettings.h"
#include "mainwindow.h"
#include "photoview.h"
#include "testsupport.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

using namespace WindowTest;

namespace {

// A disk that does not take the next picture until the test lets it: the write waits at its
// start, and tells whether it ran on the GUI thread. Should it run there, nothing could let it
// go: it goes on by itself after a while, so that the test fails instead of hanging.
struct StalledDisk
{
    QSemaphore reached;
    QSemaphore letGo;
    std::atomic<bool> onGuiThread{false};

    static std::shared_ptr<StalledDisk> install()
    {
        auto disk = std::make_shared<StalledDisk>();
        CaptureFile::setBeforeWriting([disk] {
            disk->onGuiThread = QThread::currentThread() == qApp->thread();
            disk->reached.release();
            disk->letGo.tryAcquire(1, 10000);
        });
        return disk;
    }
};

} // namespace

// The still of a video is written off the GUI thread, and its recording starts once the still
// is on disk; a stop or a close that comes meanwhile ends that recording as soon as it starts.
class TestVideoStill : public WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recordingStartsOnceItsStillIsOnDisk();
    void endedBeforeItsStillIsOnDisk_data();
    void endedBeforeItsStillIsOnDisk();

private:
    QStringList videoFolderFiles(const QString &pattern) const;
};

void TestVideoStill::init()
{
    WindowFixture::init();
    QVERIFY(scratch);
    buildWindow();
    waitForFrames();
}

void TestVideoStill::cleanup()
{
    CaptureFile::setBeforeWriting(nullptr);
    WindowFixture::cleanup();
}

QStringList TestVideoStill::videoFolderFiles(const QString &pattern) const
{
    return QDir(GlobelSettings::instance()->videoDirectory).entryList({pattern}, QDir::Files);
}

void TestVideoStill::recordingStartsOnceItsStillIsOnDisk()
{
    const std::shared_ptr<StalledDisk> disk = StalledDisk::install();
    QAction *video = action(window.get(), "actionVideo");
    video->setChecked(true);
    QVERIFY(disk->reached.tryAcquire(1, 10000));
    QVERIFY(!disk->onGuiThread);

    // While the disk holds the still up the live view goes on, Video stays on, and nothing
    // records yet.
    QVERIFY(waitForNewFrames(window.get(), 3, 10000));
    QVERIFY(video->isChecked());
    QVERIFY(videoFolderFiles(QStringLiteral("*.avi")).isEmpty());

    disk->letGo.release();
    QTRY_COMPARE_WITH_TIMEOUT(videoFolderFiles(QStringLiteral("*.avi")).size(), 1, 10000);
    QVERIFY(waitForNewFrames(window.get(), 3, 10000));
    video->setChecked(false);
    auto *videos = child<PhotoView>(window.get(), "VideolistView");
    QTRY_COMPARE_WITH_TIMEOUT(videos->entries.size(), 1, 5000);
    const QString avi = videos->entries.first()->filePath();
    QVERIFY(QFileInfo(avi.left(avi.size() - 3) + QStringLiteral("jpg")).size() > 0);
}

void TestVideoStill::endedBeforeItsStillIsOnDisk_data()
{
    QTest::addColumn<bool>("byClose");
    QTest::newRow("Video off") << false;
    QTest::newRow("window closed") << true;
}

// Video on and, before the event loop has seen the still's end, off again or the window closed:
// the recording asked for is made all the same, ended (a recording is listed once it is closed)
// and listed beside its still.
void TestVideoStill::endedBeforeItsStillIsOnDisk()
{
    QFETCH(bool, byClose);
    ModalCloser closer;
    QAction *video = action(window.get(), "actionVideo");
    video->setChecked(true);
    if (byClose)
        window->close();
    else
        video->setChecked(false);

    auto *videos = child<PhotoView>(window.get(), "VideolistView");
    if (byClose)
        QCOMPARE(videos->entries.size(), 1);
    else
        QTRY_COMPARE_WITH_TIMEOUT(videos->entries.size(), 1, 10000);
    const QString avi = videos->entries.first()->filePath();
    QCOMPARE(videoFolderFiles(QStringLiteral("*.avi")), QStringList(QFileInfo(avi).fileName()));
    QCOMPARE(videoFolderFiles(QStringLiteral("*.jpg")),
             QStringList(QFileInfo(avi).completeBaseName() + QStringLiteral(".jpg")));
    QVERIFY(closer.texts.isEmpty());
}

QTEST_MAIN(TestVideoStill)
#include "tst_videostill.moc"
