#include "framebufferpool.h"
#include "testsupport.h"

#include <QThread>
#include <QtTest>

#include <vector>

namespace {

// What a camera read does with the buffer it is given: the frame's pixels,
// in that buffer when it has the frame's size.
cv::Mat readInto(cv::Mat buffer, int value, const cv::Size &size = cv::Size(8, 6))
{
    cv::Mat(size, CV_8UC3, cv::Scalar::all(value)).copyTo(buffer);
    return buffer;
}

// Frames 0, 1, ... read through the pool, all still held.
std::vector<cv::Mat> readHeldFrames(FrameBufferPool &pool, int count)
{
    std::vector<cv::Mat> held;
    for (int i = 0; i < count; ++i) {
        cv::Mat frame = readInto(pool.take(), i);
        pool.keep(frame);
        held.push_back(frame);
    }
    return held;
}

} // namespace

class TestFrameBufferPool : public QObject
{
    Q_OBJECT

private slots:
    void startsWithoutBuffers();
    void neverHandsOutABufferThatIsHeld();
    void usesAFreedBufferAgain();
    void letsGoOfBuffersLeftFree();
    void agesFreeBuffersOnFramesReadElsewhere();
    void copiesIntoAFreeBuffer();
    void keepsTheNewPixelsOfAResizedRead();
    void seesABufferFreedOnAnotherThread();
};

void TestFrameBufferPool::startsWithoutBuffers()
{
    FrameBufferPool pool;
    QVERIFY(pool.take().empty());
    pool.keep(cv::Mat());
    QCOMPARE(pool.size(), 0);
}

void TestFrameBufferPool::neverHandsOutABufferThatIsHeld()
{
    FrameBufferPool pool(4);
    std::vector<cv::Mat> held = readHeldFrames(pool, 5);
    QCOMPARE(pool.size(), 5);
    // Every buffer is still held: each read got fresh pixels, and none was
    // written over.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(int(held[i].at<cv::Vec3b>(0, 0)[0]), i);
        for (int j = 0; j < i; ++j)
            QVERIFY(held[i].data != held[j].data);
    }
    // A part of a frame (a region) holds it as well.
    cv::Mat region = held[2](cv::Rect(1, 1, 2, 2));
    held.clear();
    cv::Mat reused = pool.take();
    QVERIFY(!reused.empty());
    QVERIFY(reused.datastart != region.datastart);
}

void TestFrameBufferPool::usesAFreedBufferAgain()
{
    FrameBufferPool pool;
    cv::Mat first = readInto(pool.take(), 1);
    pool.keep(first);
    const uchar *pixels = first.data;
    QVERIFY(pool.take().empty()); // still held by first
    first.release();
    cv::Mat again = pool.take();
    QCOMPARE(again.data, pixels);
    QCOMPARE(readInto(again, 2).data, pixels);
    QCOMPARE(pool.size(), 0); // handed out until it is kept again
}

void TestFrameBufferPool::letsGoOfBuffersLeftFree()
{
    FrameBufferPool pool(2);
    std::vector<cv::Mat> burst = readHeldFrames(pool, 6);
    const uchar *keptLast = burst.back().data;
    burst.clear();
    // The steady loop reads into the buffer kept last, again and again; the
    // other five stay through two takes that leave them free, then go.
    for (int i = 0; i < 3; ++i) {
        cv::Mat frame = pool.take();
        QCOMPARE(frame.data, keptLast);
        QCOMPARE(pool.size(), i < 2 ? 5 : 0);
        pool.keep(readInto(frame, i));
    }
    QCOMPARE(pool.size(), 1);
}

void TestFrameBufferPool::agesFreeBuffersOnFramesReadElsewhere()
{
    FrameBufferPool pool(2);
    readHeldFrames(pool, 3);
    // Frames read in a camera's own buffers take none of the pool's, and the
    // pool's free buffers go all the same.
    pool.ageFreeBuffers();
    pool.ageFreeBuffers();
    QCOMPARE(pool.size(), 3);
    pool.ageFreeBuffers();
    QCOMPARE(pool.size(), 0);
}

void TestFrameBufferPool::copiesIntoAFreeBuffer()
{
    FrameBufferPool pool;
    const cv::Mat frame = readInto(cv::Mat(), 7);
    cv::Mat copy = pool.copyOf(frame);
    QVERIFY(copy.data != frame.data);
    QCOMPARE(cv::norm(copy, frame, cv::NORM_INF), 0.0);
    QCOMPARE(pool.size(), 1);
    const uchar *pixels = copy.data;
    // A copy still held is never written over; once it goes its buffer serves again.
    const cv::Mat second = pool.copyOf(readInto(cv::Mat(), 8));
    QVERIFY(second.data != pixels);
    QCOMPARE(int(copy.at<cv::Vec3b>(0, 0)[0]), 7);
    copy.release();
    const cv::Mat third = pool.copyOf(readInto(cv::Mat(), 9));
    QCOMPARE(third.data, pixels);
    QCOMPARE(int(third.at<cv::Vec3b>(0, 0)[0]), 9);
}

void TestFrameBufferPool::keepsTheNewPixelsOfAResizedRead()
{
    FrameBufferPool pool;
    cv::Mat frame = readInto(pool.take(), 1);
    pool.keep(frame);
    frame.release();

    cv::Mat larger = readInto(pool.take(), 2, cv::Size(16, 12));
    pool.keep(larger);
    QCOMPARE(pool.size(), 1);
    const uchar *pixels = larger.data;
    larger.release();
    cv::Mat again = pool.take();
    QCOMPARE(again.data, pixels);
    QCOMPARE(again.size(), cv::Size(16, 12));
}

void TestFrameBufferPool::seesABufferFreedOnAnotherThread()
{
    FrameBufferPool pool;
    cv::Mat frame = readInto(pool.take(), 1);
    pool.keep(frame);
    const uchar *pixels = frame.data;
    std::unique_ptr<QThread> consumer(
        QThread::create([held = std::move(frame)]() mutable { held.release(); }));
    consumer->start();
    QVERIFY(consumer->wait(10000));
    QCOMPARE(pool.take().data, pixels);
}

QTEST_GUILESS_MAIN(TestFrameBufferPool)
#include "tst_framebufferpool.moc"
