/*
 * Implements per-case setup and teardown and the helpers that drive a TimedProcessingThread
 * through a FrameQueue. init makes a fresh queue, start builds and starts a thread on it with a
 * QSignalSpy on captureStatus, and process pushes one frame and waits for the picture made from
 * it. cleanup stops the thread and frees everything in an order that keeps the queue alive as long
 * as the thread.
 */
#include "processingfixture.h"

#include "processingflags.h"
#include "taskdata.h"

#include <QMetaObject>
#include <QtTest>

const cv::Scalar ProcessingFixture::grey(150, 100, 50);

cv::Mat ProcessingFixture::greyFrame(int width, int height)
{
    // cv::Mat takes rows first, so the arguments are swapped: greyFrame(640, 480) has 480 rows of
    // 640 pixels.
    return cv::Mat(height, width, CV_8UC3, grey);
}

void ProcessingFixture::init()
{
    // A scratch folder that could not be made fails the case before anything starts.
    QVERIFY(folder.isValid());
    queue = std::make_unique<FrameQueue>(1);
}

void ProcessingFixture::cleanup()
{
    if (thread && thread->isRunning()) {
        thread->requestStop();
        // A null entry wakes a thread waiting for a frame.
        if (queue->count() == 0)
            queue->push(cv::Mat());
        // Fails the case when the thread has not ended within 10 seconds.
        QVERIFY(thread->wait(10000));
    }
    shown = FrameMailbox::Frame();
    // The spy watches the thread, so it goes before it; the thread was built on queue.get(), so
    // the queue goes last.
    status.reset();
    thread.reset();
    queue.reset();
}

void ProcessingFixture::start(int width, int height)
{
    thread = std::make_unique<TimedProcessingThread>(queue.get(), width, height);
    // Made before start(), so no captureStatus emitted as the thread starts is missed.
    status = std::make_unique<QSignalSpy>(thread.get(), &ProcessingThread::captureStatus);
    thread->start();
}

QImage ProcessingFixture::process(const cv::Mat &frame)
{
    // The count before the push tells a pass for this frame apart from earlier ones.
    const qint64 before = thread->processedFrames();
    queue->push(frame);
    // An empty QImage when no pass completes within 10 seconds; shown then keeps its earlier
    // picture.
    if (!QTest::qWaitFor([&] { return thread->processedFrames() > before; }, 10000))
        return QImage();
    shown = thread->takeFrame();
    return shown.picture;
}

void ProcessingFixture::sendFlags(bool dateTimeOn)
{
    ProcessingFlags flags;
    flags.dateTimeOn = dateTimeOn;
    // Calls the method by name; QVERIFY fails the case when no invokable method of that name takes
    // a ProcessingFlags.
    QVERIFY(QMetaObject::invokeMethod(thread.get(), "updateProcessingFlags",
                                      Q_ARG(ProcessingFlags, flags)));
}

void ProcessingFixture::sendTask(const QRect &box, bool set, bool reset)
{
    TaskData task;
    task.selectionBox = box;
    task.setRoiFlag = set;
    task.resetRoiFlag = reset;
    QVERIFY(QMetaObject::invokeMethod(thread.get(), "updateTaskData", Q_ARG(TaskData, task)));
}

QString ProcessingFixture::videoFile(const QString &name) const
{
    return folder.filePath(name);
}
