/*
 * Tests VideoRecordings, which takes a still, a folder and a ProcessingThread fed by a one-slot
 * FrameQueue, and is expected to start the video only once the still has been written through
 * CaptureFile. init builds a fresh temporary folder, video list, CaptureWriter and VideoRecordings
 * for every test, then makeRecorder wires the recorder's captureStatus to this test and to the
 * recordings. stallTheDisk installs a CaptureFile hook that releases reached and then blocks on
 * letGo, so a test can act while the still's write is held. cleanup removes that hook and frees
 * any held write before it destroys the objects.
 */
#include "capturefile.h"
#include "capturewriter.h"
#include "framequeue.h"
#include "photoview.h"
#include "processingthread.h"
#include "testsupport.h"
#include "videorecordings.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A plain 64 by 48 picture, the size the recorder gets in init, used as every recording's still.
QImage still()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

} // namespace

// The window's recordings against a processing thread that records no frames: each starts once
// its still is on disk, a stop before then ends it as it starts, and one that cannot start
// leaves nothing behind.
class TestVideoRecordings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsOnceItsStillIsOnDisk();
    void stoppedWhileItsStillIsWritten();
    void notStarted_data();
    void notStarted();
    void engineGoneWhileItsStillIsWritten();

private:
    void makeRecorder(int width, int height);
    // Holds the next writes at their start until letGo is released.
    void stallTheDisk();
    QStringList folderFiles() const;

    // Recreated in init so each test starts with an empty folder; reset last in cleanup.
    std::unique_ptr<QTemporaryDir> scratch;
    QString folder;
    std::unique_ptr<FrameQueue> queue;
    std::unique_ptr<ProcessingThread> recorder;
    std::unique_ptr<PhotoView> videoList;
    std::unique_ptr<CaptureWriter> writer;
    std::unique_ptr<VideoRecordings> recordings;
    QList<int> reports; // the statuses the recorder reported, in order
    QStringList stillsAtStart; // whether the still was on disk when its recording started
    // Released once each time a held write begins; tests wait on it with a timeout before they
    // act.
    QSemaphore reached;
    QSemaphore letGo;
};

void TestVideoRecordings::initTestCase()
{
    setTestProgramName();
}

void TestVideoRecordings::init()
{
    scratch = std::make_unique<QTemporaryDir>();
    QVERIFY(scratch->isValid());
    folder = scratch->filePath(QStringLiteral("videos"));
    // Sends files kept under the user's data location into the scratch folder, so they go with it.
    qputenv("XDG_DATA_HOME", QFile::encodeName(scratch->filePath(QStringLiteral("data"))));
    videoList = std::make_unique<PhotoView>(nullptr);
    videoList->setObjectName(QStringLiteral("VideolistView"));
    writer = std::make_unique<CaptureWriter>();
    recordings = std::make_unique<VideoRecordings>(writer.get(), videoList.get());
    reports.clear();
    stillsAtStart.clear();
    // Must come after recordings exists, since makeRecorder connects the recorder to it.
    makeRecorder(64, 48);
}

void TestVideoRecordings::cleanup()
{
    // The hook goes first, then letGo is released far more times than any test holds writes, so no
    // write is left blocked while the writer and recordings are destroyed.
    CaptureFile::setBeforeWriting(nullptr);
    letGo.release(100);
    recordings.reset();
    writer.reset();
    recorder.reset();
    queue.reset();
    videoList.reset();
    scratch.reset();
}

void TestVideoRecordings::makeRecorder(int width, int height)
{
    // The old recorder goes before the queue it was built on is replaced.
    recorder.reset();
    queue = std::make_unique<FrameQueue>(1);
    recorder = std::make_unique<ProcessingThread>(queue.get(), width, height);
    // Direct connection: every status is kept at once, and for a nonzero one the file's last three
    // characters are swapped for "jpg", so ".../x.avi" gives "x.jpg".
    connect(recorder.get(), &ProcessingThread::captureStatus, this,
            [this](const QString &file, int status) {
                reports << status;
                if (status != 0)
                    stillsAtStart
                        << QFileInfo(file.left(file.size() - 3) + QStringLiteral("jpg")).fileName();
            });
    // The report of a stop comes through the event loop, as the window's does.
    connect(
        recorder.get(), &ProcessingThread::captureStatus, recordings.get(),
        [this](const QString &file, int status) {
            if (status == 0)
                recordings->closed(file);
        },
        Qt::QueuedConnection);
}

void TestVideoRecordings::stallTheDisk()
{
    CaptureFile::setBeforeWriting([this] {
        reached.release();
        // The ten-second limit keeps a test that never releases letGo from hanging the write for
        // good.
        letGo.tryAcquire(1, 10000);
    });
}

QStringList TestVideoRecordings::folderFiles() const
{
    // Sorted by name, so a video comes before a still of the same base name (".avi" before
    // ".jpg").
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

void TestVideoRecordings::startsOnceItsStillIsOnDisk()
{
    stallTheDisk();
    recordings->start(still(), folder, recorder.get());
    QVERIFY(reached.tryAcquire(1, 10000));
    // Events are run while the still's write is held; no status may have come by then.
    QCoreApplication::processEvents();
    QVERIFY(reports.isEmpty());

    letGo.release();
    QTRY_COMPARE_WITH_TIMEOUT(reports, QList<int>({1}), 10000);
    const QStringList files = folderFiles();
    QCOMPARE(files.size(), 2);
    QCOMPARE(stillsAtStart, QStringList(files.last()));
    QVERIFY(files.first().endsWith(QStringLiteral(".avi")));
    QVERIFY(QFileInfo(QDir(folder).filePath(files.last())).size() > 0);
    // True while the stop's report is still due.
    QVERIFY(recordings->reportsPending());

    recordings->stop();
    // The stop's status 0 goes through the queued connection to recordings->closed, which is what
    // lists the video.
    QTRY_COMPARE_WITH_TIMEOUT(videoList->entries.size(), 1, 5000);
    QCOMPARE(reports, QList<int>({1, 0}));
    QCOMPARE(videoList->entries.first()->filePath(), QDir(folder).filePath(files.first()));
    QVERIFY(!recordings->reportsPending());
    // Stopped once: a second stop has nothing to stop.
    recordings->stop();
    QCoreApplication::processEvents();
    QCOMPARE(reports, QList<int>({1, 0}));
}

void TestVideoRecordings::stoppedWhileItsStillIsWritten()
{
    stallTheDisk();
    recordings->start(still(), folder, recorder.get());
    QVERIFY(reached.tryAcquire(1, 10000));
    // Stopped while the still is still held: no report is due from then on, yet once the write
    // ends the recording starts and ends (1 then 0).
    recordings->stop();
    QVERIFY(!recordings->reportsPending());

    letGo.release();
    QTRY_COMPARE_WITH_TIMEOUT(videoList->entries.size(), 1, 10000);
    QCOMPARE(reports, QList<int>({1, 0}));
    QCOMPARE(folderFiles().size(), 2);
    QVERIFY(!recordings->reportsPending());
}

void TestVideoRecordings::notStarted_data()
{
    QTest::addColumn<QString>("videoFolder");
    QTest::addColumn<QSize>("frameSize");
    QTest::addColumn<bool>("atOnce");
    QTest::addColumn<QString>("reason");
    // A plain file named "file" is written first, so the folder below it cannot be made and start
    // fails at once.
    QTest::newRow("folder below a file") << QStringLiteral("file/videos") << QSize(64, 48) << true
                                         << QStringLiteral("Not a directory");
    // A zero frame size fails only once the recorder tries the video, so the failure comes later.
    QTest::newRow("video that cannot be opened") << QStringLiteral("videos") << QSize(0, 0) << false
                                                 << QStringLiteral("there is no picture to record");
}

void TestVideoRecordings::notStarted()
{
    QFETCH(QString, videoFolder);
    QFETCH(QSize, frameSize);
    QFETCH(bool, atOnce);
    QFETCH(QString, reason);
    writeFile(scratch->filePath(QStringLiteral("file")), "in the way");
    folder = scratch->filePath(videoFolder);
    makeRecorder(frameSize.width(), frameSize.height());
    QSignalSpy failures(recordings.get(), &VideoRecordings::failed);

    recordings->start(still(), folder, recorder.get());
    QCOMPARE(failures.size(), atOnce ? 1 : 0);
    if (!atOnce)
        QTRY_COMPARE_WITH_TIMEOUT(failures.size(), 1, 10000);
    // failed carries the folder and the reason's text.
    QCOMPARE(failures.first(), QVariantList({folder, reason}));
    QVERIFY(!writer->isWriting());
    // No still without its video, no note of it, nothing listed.
    QCOMPARE(folderFiles(), QStringList());
    QVERIFY(reports.isEmpty());
    QVERIFY(videoList->entries.isEmpty());
    QVERIFY(!QFileInfo::exists(RecordingNote::defaultFileName()));
}

void TestVideoRecordings::engineGoneWhileItsStillIsWritten()
{
    stallTheDisk();
    QSignalSpy failures(recordings.get(), &VideoRecordings::failed);
    recordings->start(still(), folder, recorder.get());
    QVERIFY(reached.tryAcquire(1, 10000));
    // The recorder is gone while the still's write is held; once released, the writer must stop,
    // leave no file and report no failure.
    recorder.reset();

    letGo.release();
    QTRY_VERIFY_WITH_TIMEOUT(!writer->isWriting(), 10000);
    QCOMPARE(folderFiles(), QStringList());
    QVERIFY(failures.isEmpty());
    QVERIFY(videoList->entries.isEmpty());
}

QTEST_MAIN(TestVideoRecordings)
#include "tst_videorecordings.moc"
