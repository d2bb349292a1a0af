/*
 * Tests a bounded frame queue: push waits while the queue is full, pop waits while it is empty,
 * push stores a copy of the frame, empty Mats keep their place in order, and flush empties the
 * queue and logs a message. Blocking is observed by running the push or pop on a QueueCall's
 * thread, checking with staysWaiting that its done flag stays false, and then checking that it
 * turns true once the test does the other side's call.
 */
#include "framequeue.h"
#include "testsupport.h"

#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

cv::Mat frameOf(int value)
{
    // Every pixel holds value, so valueOf can read any one of them back; frameOf(7) gives a 4x6
    // frame of 7s.
    return cv::Mat(4, 6, CV_8UC3, cv::Scalar(value, value, value));
}

int valueOf(const cv::Mat &frame)
{
    // -1 stands for an empty Mat, so a null entry never matches a value that was pushed, since the
    // tests push only 1 to 9.
    return frame.empty() ? -1 : frame.at<cv::Vec3b>(0, 0)[0];
}

// A thread that pushes or pops once; done tells whether it has come back.
struct QueueCall
{
    std::unique_ptr<QThread> thread;
    // Atomic because the worker thread sets it while the test thread polls it.
    std::atomic<bool> done{false};
    cv::Mat result;

    // Joins the thread before call is destroyed, because the thread's lambda holds call and the
    // queue by reference.
    ~QueueCall()
    {
        if (thread)
            thread->wait();
    }
};

void startPush(QueueCall &call, FrameQueue &queue, cv::Mat frame)
{
    call.thread.reset(QThread::create([&call, &queue, frame] {
        queue.push(frame);
        call.done = true;
    }));
    call.thread->start();
}

void startPop(QueueCall &call, FrameQueue &queue)
{
    call.thread.reset(QThread::create([&call, &queue] {
        // result is written on the worker thread, so the test joins the thread before it reads
        // result.
        call.result = queue.pop();
        call.done = true;
    }));
    call.thread->start();
}

// The call has not come back and does not for a while: it waits inside the queue.
bool staysWaiting(const QueueCall &call)
{
    return staysFor([&call] { return !call.done; }, 100);
}

} // namespace

class TestFrameQueue : public QObject
{
    Q_OBJECT

private slots:
    void capacityOneRunsInLockStep();
    void popWaitsForPush();
    void pushCopiesTheFrame();
    void nullEntriesKeepTheirTurn();
    void flushOnEmptyQueueOnlyWarns();
    void flushOnFullQueueRestoresANewQueue();
};

void TestFrameQueue::capacityOneRunsInLockStep()
{
    FrameQueue queue(1);
    queue.push(frameOf(1));
    QCOMPARE(queue.count(), 1);

    QueueCall second;
    startPush(second, queue, frameOf(2));
    // With capacity one and one frame already queued, a second push must block.
    QVERIFY(staysWaiting(second));

    QCOMPARE(valueOf(queue.pop()), 1);
    // The pop frees the only place, so the blocked push finishes and the count goes back to 1.
    QTRY_VERIFY_WITH_TIMEOUT(second.done, 5000);
    QCOMPARE(queue.count(), 1);
    QCOMPARE(valueOf(queue.pop()), 2);
    QCOMPARE(queue.count(), 0);
}

void TestFrameQueue::popWaitsForPush()
{
    FrameQueue queue(2);
    QueueCall pop;
    startPop(pop, queue);
    QVERIFY(staysWaiting(pop));

    queue.push(frameOf(7));
    QTRY_VERIFY_WITH_TIMEOUT(pop.done, 5000);
    pop.thread->wait();
    QCOMPARE(valueOf(pop.result), 7);
    QCOMPARE(queue.count(), 0);
}

void TestFrameQueue::pushCopiesTheFrame()
{
    FrameQueue queue(1);
    cv::Mat frame = frameOf(3);
    queue.push(frame);
    // Overwriting the caller's frame after the push leaves the queued entry at 3, which shows the
    // queue holds its own pixels and does not share cv::Mat's reference-counted data.
    frame.setTo(cv::Scalar(9, 9, 9));
    const cv::Mat entry = queue.pop();
    QVERIFY(entry.data != frame.data);
    QCOMPARE(valueOf(entry), 3);
    QCOMPARE(entry.size(), frame.size());
}

void TestFrameQueue::nullEntriesKeepTheirTurn()
{
    FrameQueue queue(3);
    queue.push(frameOf(1));
    queue.push(cv::Mat());
    queue.push(frameOf(2));
    QCOMPARE(queue.count(), 3);
    QCOMPARE(valueOf(queue.pop()), 1);
    QVERIFY(queue.pop().empty());
    QCOMPARE(valueOf(queue.pop()), 2);
}

void TestFrameQueue::flushOnEmptyQueueOnlyWarns()
{
    FrameQueue queue(2);
    MessageLog log;
    queue.flush();
    QCOMPARE(log.messages(),
             QStringList{QStringLiteral("WARNING: Could not clear image buffer: already empty.")});

    // Both places are still free and nothing is queued.
    queue.push(frameOf(1));
    queue.push(frameOf(2));
    QCOMPARE(queue.count(), 2);
    QCOMPARE(valueOf(queue.pop()), 1);
    QCOMPARE(valueOf(queue.pop()), 2);
}

void TestFrameQueue::flushOnFullQueueRestoresANewQueue()
{
    FrameQueue queue(3);
    for (int i = 1; i <= 3; ++i)
        queue.push(frameOf(i));

    MessageLog log;
    queue.flush();
    QCOMPARE(log.messages(), QStringList{QStringLiteral("Image buffer successfully cleared.")});
    QCOMPARE(queue.count(), 0);

    // As on a new queue: three places free, a fourth push waits, an empty pop waits.
    QueueCall pop;
    startPop(pop, queue);
    // After the flush nothing is queued, so this pop must block.
    QVERIFY(staysWaiting(pop));
    // The three pushes fill the restored three places; the waiting pop takes 4, which leaves 5 and
    // 6 queued.
    for (int i = 4; i <= 6; ++i)
        queue.push(frameOf(i));
    QTRY_VERIFY_WITH_TIMEOUT(pop.done, 5000);
    pop.thread->wait();
    QCOMPARE(valueOf(pop.result), 4);

    // With 7 the queue holds 5, 6 and 7, which is its capacity of three, so the push of 8 must
    // wait.
    queue.push(frameOf(7));
    QueueCall fourth;
    startPush(fourth, queue, frameOf(8));
    QVERIFY(staysWaiting(fourth));
    // Popping 5 frees one place, which lets the waiting push of 8 finish.
    QCOMPARE(valueOf(queue.pop()), 5);
    QTRY_VERIFY_WITH_TIMEOUT(fourth.done, 5000);
    QCOMPARE(valueOf(queue.pop()), 6);
    QCOMPARE(valueOf(queue.pop()), 7);
    QCOMPARE(valueOf(queue.pop()), 8);
}

QTEST_GUILESS_MAIN(TestFrameQueue)
#include "tst_framequeue.moc"
