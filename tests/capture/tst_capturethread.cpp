/*
 * Tests CaptureThread and CameraSource against fixture sources from CaptureSources: GStreamer
 * pipelines of fixed or asked size, a six-frame clip and a three-image sequence, the last two
 * written once in initTestCase. Most tests install a one-device table and build a thread on device
 * 0 that feeds a FrameQueue. They start it and pull frames with takeFrame, then compare sizes, the
 * frame order recovered by clipIndex, and the messages caught by MessageLog. cleanup stops the
 * thread before destroying it and then the queue, because the thread writes into that queue.
 * pacesAClip and fileSourceThatBlocksIsNotOpened open a CameraSource directly to check pacing and
 * the refusal of files that would block.
 */
#include "camerasource.h"
#include "capturesources.h"
#include "capturethread.h"
#include "framebufferpool.h"
#include "framequeue.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <opencv2/imgcodecs.hpp>

#include <memory>
#include <vector>

using namespace CaptureSources;

namespace {

// Takes the next queued frame without blocking the test for ever.
bool takeFrame(FrameQueue &queue, cv::Mat &frame)
{
    // qWaitFor runs the event loop while it polls and gives up after 10 s, so a thread that never
    // pushes makes the calling QVERIFY fail instead of hanging the test.
    if (!QTest::qWaitFor([&] { return queue.count() > 0; }, 10000))
        return false;
    frame = queue.pop();
    return true;
}

int clipIndex(const cv::Mat &frame)
{
    // The result is a tenth of the grey level, rounded to the nearest whole number, so a level of
    // 29.0 or 31.0 both give 3.
    return qRound(greyValue(frame) / 10.0);
}

} // namespace

class TestCaptureThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void opensAtTheAskedSize_data();
    void opensAtTheAskedSize();
    void withoutACameraDoesNothing();
    void resizesAStoppedThreadWithoutStartingIt();
    void resizesARunningThread();
    void startsAgainAfterAStop();
    void pushesNullEntriesWhenFramesEnd();
    void loopsAClipAndKeepsItsSize_data();
    void loopsAClipAndKeepsItsSize();
    void pacesAClip();
    void fileSourceThatBlocksIsNotOpened_data();
    void fileSourceThatBlocksIsNotOpened();
    void pipelineThatDeliversNoFrameIsNotOpened_data();
    void pipelineThatDeliversNoFrameIsNotOpened();
    void heldFramesKeepTheirPixels_data();
    void heldFramesKeepTheirPixels();

private:
    std::unique_ptr<CaptureThread> makeThread(const QJsonObject &device, int width, int height);
    void stop();

    QTemporaryDir folder;
    QString clipFile;
    // queue is declared before thread, so the default destruction order also removes the thread
    // first.
    std::unique_ptr<FrameQueue> queue;
    std::unique_ptr<CaptureThread> thread;
};

void TestCaptureThread::initTestCase()
{
    QVERIFY(folder.isValid());
    clipFile = folder.filePath(QStringLiteral("clip.avi"));
    QVERIFY(writeClip(clipFile, 6, cv::Size(200, 150)));
    QVERIFY(writeSequence(folder.filePath(QStringLiteral("seq")), 3, cv::Size(120, 90)));
}

void TestCaptureThread::cleanup()
{
    // The thread must be stopped and waited for before it is destroyed, and destroyed before the
    // queue it pushes into.
    stop();
    thread.reset();
    queue.reset();
    DeviceTable::clear();
}

std::unique_ptr<CaptureThread> TestCaptureThread::makeThread(const QJsonObject &device, int width,
                                                             int height)
{
    // Each thread opens device 0, so the table holds just the device under test.
    DeviceTable::use(folder.filePath(QStringLiteral("devices.json")), {device});
    // Room enough that the test, as consumer, never holds the loop up.
    queue = std::make_unique<FrameQueue>(1000);
    // 320×240 is only the asked size. A fixed pipeline, a clip or an image sequence keeps its own
    // size, as the rows of opensAtTheAskedSize show.
    return std::make_unique<CaptureThread>(queue.get(), 0, width, height);
}

void TestCaptureThread::stop()
{
    if (thread && thread->isRunning()) {
        thread->requestStop();
        // On a 10 s timeout, QVERIFY fails the test and returns from stop only, so the caller goes
        // on.
        QVERIFY(thread->wait(10000));
    }
}

void TestCaptureThread::opensAtTheAskedSize_data()
{
    QTest::addColumn<QJsonObject>("device");
    QTest::addColumn<QSize>("expectedSize");

    // Only the sized pipeline follows the asked 320×240; every other row reports and delivers its
    // own size.
    QTest::newRow("sized pipeline") << sizedPipeline() << QSize(320, 240);
    QTest::newRow("fixed pipeline") << fixedPipeline(96, 64) << QSize(96, 64);
    QTest::newRow("clip") << clip(QStringLiteral("clip.avi"), 30) << QSize(200, 150);
    QTest::newRow("image sequence")
        << sequence(QStringLiteral("seq/%02d.png"), 30) << QSize(120, 90);
}

void TestCaptureThread::opensAtTheAskedSize()
{
    QFETCH(QJsonObject, device);
    QFETCH(QSize, expectedSize);

    thread = makeThread(device, 320, 240);
    QVERIFY(thread->hasCamera());
    QCOMPARE(QSize(thread->sourceWidth(), thread->sourceHeight()), expectedSize);

    thread->start();
    cv::Mat frame;
    QVERIFY(takeFrame(*queue, frame));
    QCOMPARE(QSize(frame.cols, frame.rows), expectedSize);
    stop();

    MessageLog log;
    thread->releaseCamera();
    QCOMPARE(log.messages(), QStringList{QStringLiteral("Camera successfully disconnected.")});
    QVERIFY(!thread->hasCamera());
    // A second release finds no camera, so it logs nothing; the count stays at 1.
    thread->releaseCamera();
    QCOMPARE(log.messages().size(), 1);
}

void TestCaptureThread::withoutACameraDoesNothing()
{
    DeviceTable::use(folder.filePath(QStringLiteral("devices.json")), {sizedPipeline()});
    queue = std::make_unique<FrameQueue>(1);
    // The table has one entry and this asks for device 3, so no camera opens, the size is 0×0, and
    // applyResolution and releaseCamera do nothing.
    thread = std::make_unique<CaptureThread>(queue.get(), 3, 320, 240);
    QVERIFY(!thread->hasCamera());
    QCOMPARE(thread->sourceWidth(), 0);
    QCOMPARE(thread->sourceHeight(), 0);
    thread->applyResolution(160, 120);
    QCOMPARE(thread->sourceWidth(), 0);

    MessageLog log;
    thread->releaseCamera();
    QVERIFY(log.messages().isEmpty());
}

void TestCaptureThread::resizesAStoppedThreadWithoutStartingIt()
{
    thread = makeThread(sizedPipeline(), 320, 240);
    // On a stopped thread the new size takes effect at once, and the thread is not started.
    thread->applyResolution(160, 120);
    QVERIFY(!thread->isRunning());
    QCOMPARE(thread->sourceWidth(), 160);
    QCOMPARE(thread->sourceHeight(), 120);
}

void TestCaptureThread::resizesARunningThread()
{
    thread = makeThread(sizedPipeline(), 320, 240);
    thread->start();
    cv::Mat frame;
    QVERIFY(takeFrame(*queue, frame));
    QCOMPARE(frame.cols, 320);

    MessageLog log;
    // A running thread is stopped, logging once, then reopened at the new size and left running.
    thread->applyResolution(160, 120);
    QVERIFY(thread->isRunning());
    QCOMPARE(log.count(QStringLiteral("Stopping capture thread...")), 1);
    QCOMPARE(thread->sourceWidth(), 160);

    // Frames queued before the change keep the old size; every later one has the new.
    int newFrames = 0;
    while (newFrames < 3) {
        QVERIFY(takeFrame(*queue, frame));
        if (frame.cols == 160) {
            QCOMPARE(frame.rows, 120);
            ++newFrames;
        } else {
            QVERIFY2(newFrames == 0, "an old-size frame after a new-size one");
        }
    }
}

void TestCaptureThread::startsAgainAfterAStop()
{
    thread = makeThread(fixedPipeline(64, 48), 64, 48);
    thread->start();
    cv::Mat frame;
    QVERIFY(takeFrame(*queue, frame));
    MessageLog log;
    stop();
    QCOMPARE(log.messages(), QStringList{QStringLiteral("Stopping capture thread...")});

    // The queue is emptied so that every frame taken next comes from the restarted run; stop
    // already waited for the old run to finish.
    while (queue->count() > 0)
        queue->pop();
    thread->start();
    QVERIFY(takeFrame(*queue, frame));
    QVERIFY(takeFrame(*queue, frame));
    QCOMPARE(frame.cols, 64);
}

void TestCaptureThread::pushesNullEntriesWhenFramesEnd()
{
    // The pipeline ends after two frames. The second frame is taken unchecked, and the entries
    // after it are empty Mats.
    thread = makeThread(endingPipeline(2), 64, 48);
    QVERIFY(thread->hasCamera());
    thread->start();
    cv::Mat frame;
    QVERIFY(takeFrame(*queue, frame));
    QVERIFY(!frame.empty());
    QVERIFY(takeFrame(*queue, frame));
    QVERIFY(takeFrame(*queue, frame));
    QVERIFY(frame.empty());
    QVERIFY(takeFrame(*queue, frame));
    QVERIFY(frame.empty());
}

void TestCaptureThread::loopsAClipAndKeepsItsSize_data()
{
    QTest::addColumn<QJsonObject>("device");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("expectedIndexes");

    // With 6 clip frames, 14 reads wrap twice: 0…5, 0…5, 0, 1. With 3 images, 8 reads give 0, 1, 2
    // twice and then 0, 1.
    QTest::newRow("clip") << clip(QStringLiteral("clip.avi"), 100) << 200
                          << QList<int>{0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1};
    QTest::newRow("image sequence") << sequence(QStringLiteral("seq/%02d.png"), 100) << 120
                                    << QList<int>{0, 1, 2, 0, 1, 2, 0, 1};
}

void TestCaptureThread::loopsAClipAndKeepsItsSize()
{
    QFETCH(QJsonObject, device);
    QFETCH(int, width);
    QFETCH(QList<int>, expectedIndexes);

    thread = makeThread(device, 640, 480);
    // A file keeps its own width, so sourceWidth stays 200 or 120 whatever size is asked.
    thread->applyResolution(320, 240);
    QCOMPARE(thread->sourceWidth(), width);
    thread->start();
    QList<int> indexes;
    while (indexes.size() < expectedIndexes.size()) {
        cv::Mat frame;
        QVERIFY(takeFrame(*queue, frame));
        QCOMPARE(frame.cols, width);
        indexes << clipIndex(frame);
    }
    // Comparing the whole list catches any frame that is skipped or repeated at the point where
    // the file wraps.
    QCOMPARE(indexes, expectedIndexes);
}

void TestCaptureThread::pacesAClip()
{
    VideoDevice device;
    device.sourceKind = VideoDevice::SourceKind::VideoFile;
    device.source = clipFile;
    device.frameRate = 20;
    CameraSource source(device);
    QVERIFY(source.isOpened());
    QCOMPARE(source.get(cv::CAP_PROP_FPS), 20.0);
    // A file source refuses a size change, so set reports false.
    QVERIFY(!source.set(cv::CAP_PROP_FRAME_WIDTH, 64));

    QElapsedTimer timer;
    // 195 rather than 200 leaves 5 ms of slack for timer granularity.
    timer.start();
    FrameBufferPool buffers;
    cv::Mat frame;
    for (int i = 0; i < 5; ++i)
        QVERIFY(source.read(frame, buffers));
    // Five frames at 20 per second span at least four periods of 50 ms.
    QVERIFY2(timer.elapsed() >= 195, qPrintable(QString::number(timer.elapsed())));
}

void TestCaptureThread::fileSourceThatBlocksIsNotOpened_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("images");
    QTest::addColumn<QString>("pipeName");

    const int file = int(VideoDevice::SourceKind::VideoFile);
    const int sequence = int(VideoDevice::SourceKind::ImageSequence);
    // Each row puts a StalledPipe where the source would read: the clip itself, the first image of
    // a sequence counted from 0 or 1, a later image after two real ones, or a name with no number.
    QTest::newRow("video file") << file << QStringLiteral("clip.avi") << QStringList()
                                << QStringLiteral("clip.avi");
    QTest::newRow("sequence from 0")
        << sequence << QStringLiteral("%02d.png") << QStringList() << QStringLiteral("00.png");
    QTest::newRow("sequence from 1")
        << sequence << QStringLiteral("%02d.png") << QStringList() << QStringLiteral("01.png");
    QTest::newRow("later image") << sequence << QStringLiteral("%02d.png")
                                 << QStringList{QStringLiteral("00.png"), QStringLiteral("01.png")}
                                 << QStringLiteral("02.png");
    QTest::newRow("image without a number")
        << sequence << QStringLiteral("still.png") << QStringList() << QStringLiteral("still.png");
}

void TestCaptureThread::fileSourceThatBlocksIsNotOpened()
{
    QFETCH(int, kind);
    QFETCH(QString, source);
    QFETCH(QStringList, images);
    QFETCH(QString, pipeName);

    // This local folder hides the member, so each row starts from an empty directory.
    QTemporaryDir folder;
    for (const QString &image : images)
        QVERIFY(cv::imwrite(QFile::encodeName(folder.filePath(image)).toStdString(),
                            cv::Mat(48, 64, CV_8UC3, cv::Scalar(0, 128, 255))));
    const StalledPipe pipe(folder.filePath(pipeName));
    VideoDevice device;
    device.sourceKind = VideoDevice::SourceKind(kind);
    device.source = folder.filePath(source);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Camera source \".*%1\" is not a "
                                                           "regular file; it is not opened\\.$")
                                                .arg(QRegularExpression::escape(pipeName))));
    CameraSource camera(device);
    QVERIFY(!camera.isOpened());
    FrameBufferPool buffers;
    cv::Mat frame;
    QVERIFY(!camera.read(frame, buffers));
    // No reader got stuck on the pipe, so the source refused the file before ever opening it for
    // reading.
    QCOMPARE(pipe.blockedReaders(), 0);
}

void TestCaptureThread::pipelineThatDeliversNoFrameIsNotOpened_data()
{
    QTest::addColumn<QString>("source");

    // The caps fix BGR at 64×48. In the rows, one appsrc never prerolls, one is live but never
    // pushes, and videotestsrc ends with zero buffers.
    const QString caps = QStringLiteral("video/x-raw,format=BGR,width=64,height=48,framerate=30/1");
    QTest::newRow("never prerolls") << QStringLiteral("appsrc ! %1 ! appsink").arg(caps);
    QTest::newRow("live, never sends")
        << QStringLiteral("appsrc is-live=true ! %1 ! appsink").arg(caps);
    QTest::newRow("ends at once")
        << QStringLiteral("videotestsrc num-buffers=0 ! %1 ! appsink").arg(caps);
}

void TestCaptureThread::pipelineThatDeliversNoFrameIsNotOpened()
{
    // Cameras are opened on the window's thread: a source that sends nothing
    // must not hold it for ever.
    QFETCH(QString, source);

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Camera pipeline delivered no frame")));
    // The warning is expected while the camera opens during construction. Afterwards the thread
    // has no camera and a width of 0.
    thread = makeThread(DeviceTable::microscope(QStringLiteral("pipeline"), source), 64, 48);
    QVERIFY(!thread->hasCamera());
    QCOMPARE(thread->sourceWidth(), 0);
}

void TestCaptureThread::heldFramesKeepTheirPixels_data()
{
    QTest::addColumn<bool>("fromClip");
    QTest::addColumn<QList<int>>("heldIndexes");
    QTest::addColumn<QList<int>>("releasedIndexes");

    // Frames 0 to 11 of three images or of a clip of six, in turn.
    QTest::newRow("image sequence")
        << false << QList<int>{0, 1, 0, 1, 0, 1, 0, 1} << QList<int>{2, 2, 2, 2};
    // Read in GStreamer's own buffers while few are held, copied beyond that.
    QTest::newRow("clip") << true << QList<int>{0, 1, 3, 4, 0, 1, 3, 4} << QList<int>{2, 5, 2, 5};
}

void TestCaptureThread::heldFramesKeepTheirPixels()
{
    QFETCH(bool, fromClip);
    QFETCH(QList<int>, heldIndexes);
    QFETCH(QList<int>, releasedIndexes);

    // Frames are read into buffers used again once free: one still held (in
    // the queue, shown, being recorded) must never be read into.
    thread = makeThread(
        fromClip ? clip(clipFile, 100) : sequence(QStringLiteral("seq/%02d.png"), 100), 640, 480);
    thread->start();
    std::vector<cv::Mat> held;
    QList<int> released;
    for (int i = 0; i < 12; ++i) {
        cv::Mat frame;
        QVERIFY(takeFrame(*queue, frame));
        if (i % 3 == 2) {
            // Some go at once, so that there are free buffers to use again.
            released << clipIndex(frame);
            continue;
        }
        held.push_back(frame);
    }
    // The thread is stopped first, so a held frame that was read over already shows a wrong index
    // and nothing changes it while it is checked.
    stop();
    QList<int> indexes;
    for (const cv::Mat &frame : held)
        indexes << clipIndex(frame);
    QCOMPARE(indexes, heldIndexes);
    QCOMPARE(released, releasedIndexes);
}

QTEST_GUILESS_MAIN(TestCaptureThread)
#include "tst_capturethread.moc"
