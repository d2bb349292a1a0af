/*
 * Tests Controller, which owns a FrameQueue, a CaptureThread and a ProcessingThread, and
 * shutDownEngine, which halts them and clears the queue. Each test installs a device table, builds
 * a Controller with a one-frame queue, and drives the threads into a given state. It then shuts
 * down and checks the logged messages. The single slot lets the capture thread block on a full
 * queue and the processing thread block on an empty one, which are the states shutdown has to
 * break.
 */
#include "capturesources.h"
#include "controller.h"
#include "engineshutdown.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace CaptureSources;

class TestController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void buildsTheEngineAtTheCameraSize();
    void buildsWithoutACamera();
    void shutsDownInEveryState_data();
    void shutsDownInEveryState();
    void haltsACaptureThreadWaitingOnAFullQueue();
    void runsManyStartStopCycles();

private:
    QTemporaryDir folder;
};

void TestController::initTestCase()
{
    QVERIFY(folder.isValid());
}

void TestController::cleanupTestCase()
{
    DeviceTable::clear();
}

void TestController::buildsTheEngineAtTheCameraSize()
{
    DeviceTable::use(folder.filePath(QStringLiteral("devices.json")), {fixedPipeline(96, 64)});
    MessageLog log;
    auto controller = std::make_unique<Controller>(0, 1, 320, 240);
    // The logged size and ROI are the pipeline's 96×64, not the asked 320×240, and building the
    // controller starts neither thread.
    QCOMPARE(log.messages(), (QStringList{QStringLiteral("width= 96 ,height= 64"),
                                          QStringLiteral("currentROI= 96 , 64")}));
    QCOMPARE(controller->sourceWidth(), 96);
    QCOMPARE(controller->sourceHeight(), 64);
    QCOMPARE(controller->queueCapacity, 1);
    QVERIFY(controller->captureThread->hasCamera());
    QVERIFY(!controller->captureThread->isRunning());
    QVERIFY(!controller->processingThread->isRunning());
    shutDownEngine(controller);
}

void TestController::buildsWithoutACamera()
{
    DeviceTable::use(folder.filePath(QStringLiteral("devices.json")), {});
    MessageLog log;
    auto controller = std::make_unique<Controller>(0, 1, 320, 240);
    // With an empty table there is no camera and the size is 0×0. Shutdown's only message is then
    // the empty-buffer warning, since no frame was ever queued.
    QCOMPARE(log.messages().value(0), QStringLiteral("width= 0 ,height= 0"));
    QVERIFY(!controller->captureThread->hasCamera());
    QCOMPARE(controller->sourceWidth(), 0);
    log.clear();
    shutDownEngine(controller);
    QCOMPARE(log.messages(),
             QStringList{QStringLiteral("WARNING: Could not clear image buffer: already empty.")});
}

void TestController::shutsDownInEveryState_data()
{
    QTest::addColumn<bool>("startCapture");
    QTest::addColumn<bool>("startProcessing");
    QTest::addColumn<bool>("haltProcessingFirst");

    QTest::newRow("both running") << true << true << false;
    QTest::newRow("queue left full by the processing halt") << true << true << true;
    QTest::newRow("capture waiting on a full queue") << true << false << false;
    QTest::newRow("processing waiting on an empty queue") << false << true << false;
    QTest::newRow("nothing started") << false << false << false;
}

void TestController::shutsDownInEveryState()
{
    QFETCH(bool, startCapture);
    QFETCH(bool, startProcessing);
    QFETCH(bool, haltProcessingFirst);

    DeviceTable::use(folder.filePath(QStringLiteral("devices.json")), {fixedPipeline(64, 48)});
    auto controller = std::make_unique<Controller>(0, 1, 64, 48);
    ProcessingThread *processing = controller->processingThread.get();
    if (startCapture)
        controller->captureThread->start(QThread::IdlePriority);
    if (startProcessing)
        controller->processingThread->start(QThread::InheritPriority);
    // Both threads running is only reached once a frame has been processed. Capture alone is
    // reached once it fills the one slot.
    if (startCapture && startProcessing)
        QTRY_VERIFY_WITH_TIMEOUT(processing->processedFrames() > 0, 10000);
    if (startCapture && !startProcessing)
        QTRY_COMPARE_WITH_TIMEOUT(controller->frameQueue->count(), 1, 10000);
    // After processing is halted, capture refills the queue, so shutdown meets a full queue and a
    // capture thread waiting on it.
    if (haltProcessingFirst) {
        controller->haltProcessingThread();
        QTRY_COMPARE_WITH_TIMEOUT(controller->frameQueue->count(), 1, 10000);
    }
    if (startProcessing && !startCapture)
        // Time to reach its wait for a frame: nothing outside the queue tells that it waits.
        QTest::qWait(50);

    MessageLog log;
    shutDownEngine(controller);
    const QStringList messages = log.messages();
    if (startCapture)
        QVERIFY(messages.contains(QStringLiteral("Capture thread successfully stopped.")));
    // The camera is closed there only when both threads have run and finished;
    // otherwise it goes with the Controller.
    QCOMPARE(messages.contains(QStringLiteral("Camera successfully disconnected.")),
             startCapture && startProcessing);
    if (startProcessing && !haltProcessingFirst)
        QVERIFY(messages.contains(QStringLiteral("Processing thread successfully stopped.")));
    // Which message appears depends on whether a frame was still queued at shutdown; either one
    // shows the flush ran.
    const bool flushed = messages.contains(QStringLiteral("Image buffer successfully cleared."))
                         || messages.contains(QStringLiteral(
                             "WARNING: Could not clear image buffer: already empty."));
    QVERIFY(flushed);
}

void TestController::haltsACaptureThreadWaitingOnAFullQueue()
{
    DeviceTable::use(folder.filePath(QStringLiteral("devices.json")), {fixedPipeline(64, 48)});
    auto controller = std::make_unique<Controller>(0, 1, 64, 48);
    controller->captureThread->start(QThread::IdlePriority);
    QTRY_COMPARE_WITH_TIMEOUT(controller->frameQueue->count(), 1, 10000);
    // Time for its next push to wait for a free place: nothing outside the queue tells that
    // it waits.
    QTest::qWait(150);

    MessageLog log;
    controller->haltCaptureThread();
    // The halt returns only after the thread has finished, and its three messages come before the
    // flush's.
    QVERIFY(controller->captureThread->isFinished());
    controller->flushFrameQueue();
    QCOMPARE(log.messages(), (QStringList{QStringLiteral("About to stop capture thread..."),
                                          QStringLiteral("Stopping capture thread..."),
                                          QStringLiteral("Capture thread successfully stopped."),
                                          QStringLiteral("Image buffer successfully cleared.")}));
    QCOMPARE(controller->frameQueue->count(), 0);
    shutDownEngine(controller);
}

void TestController::runsManyStartStopCycles()
{
    DeviceTable::use(folder.filePath(QStringLiteral("devices.json")), {tinyPipeline()});
    MessageLog log; // keeps the output short
    // This runs 200 cycles of build, start and shut down. Every 20th cycle waits for a processed
    // frame, while the rest shut down at whatever point the threads have reached.
    for (int cycle = 0; cycle < 200; ++cycle) {
        auto controller = std::make_unique<Controller>(0, 1, 32, 24);
        QVERIFY(controller->captureThread->hasCamera());
        ProcessingThread *processing = controller->processingThread.get();
        controller->captureThread->start(QThread::IdlePriority);
        processing->start(QThread::InheritPriority);
        if (cycle % 20 == 0)
            QTRY_VERIFY_WITH_TIMEOUT(processing->processedFrames() > 0, 10000);
        shutDownEngine(controller);
        // Clearing the log each cycle keeps the caught messages from growing across 200 cycles.
        log.clear();
    }
}

QTEST_MAIN(TestController)
#include "tst_controller.moc"
