/*
 * Checks that SourceBufferPool, a GStreamer buffer pool, lets its count of allocated buffers fall
 * back to the number still held once the surplus has stayed free long enough, and that its counter
 * gives zero for pools it did not create. A helper configures and activates a pool for small BGR
 * frames. The shrink test acquires a burst, releases down to the number in use, then runs
 * oldest-out, newest-in rounds and compares bufferCount after each phase. Deactivating the pool at
 * the end must bring the count to zero.
 */
#include "sourcebufferpool.h"
#include "testsupport.h"

#include <QtTest>

#include <gst/gst.h>

#include <deque>

namespace {

// An active pool of 64x48 blue-green-red frames.
GstBufferPool *activePool()
{
    gst_init(nullptr, nullptr);
    GstBufferPool *pool = SourceBufferPool::create();
    GstCaps *caps = gst_caps_from_string("video/x-raw,format=BGR,width=64,height=48");
    GstStructure *config = gst_buffer_pool_get_config(pool);
    // Each buffer holds one BGR frame, 64*48*3 = 9216 bytes; a minimum and maximum of 0 put no
    // bound on how many buffers the pool may allocate.
    gst_buffer_pool_config_set_params(config, caps, 64 * 48 * 3, 0, 0);
    gst_caps_unref(caps);
    // On failure the pool is released and nullptr returned, which the caller's QVERIFY catches.
    if (!gst_buffer_pool_set_config(pool, config) || !gst_buffer_pool_set_active(pool, TRUE)) {
        gst_object_unref(pool);
        return nullptr;
    }
    return pool;
}

GstBuffer *acquire(GstBufferPool *pool)
{
    GstBuffer *buffer = nullptr;
    // Any flow result other than OK gives nullptr.
    return gst_buffer_pool_acquire_buffer(pool, &buffer, nullptr) == GST_FLOW_OK ? buffer : nullptr;
}

} // namespace

class TestSourceBufferPool : public QObject
{
    Q_OBJECT

private slots:
    void shrinksToWhatIsInUse_data();
    void shrinksToWhatIsInUse();
    void countsOnlyItsOwnBuffers();
};

void TestSourceBufferPool::shrinksToWhatIsInUse_data()
{
    QTest::addColumn<int>("burst");
    QTest::addColumn<int>("inUse");

    QTest::newRow("one in use after four") << 4 << 1;
    QTest::newRow("two in use after four") << 4 << 2;
    QTest::newRow("all in use") << 2 << 2;
}

void TestSourceBufferPool::shrinksToWhatIsInUse()
{
    QFETCH(int, burst);
    QFETCH(int, inUse);

    GstBufferPool *pool = activePool();
    QVERIFY(pool);
    std::deque<GstBuffer *> held;
    for (int i = 0; i < burst; ++i) {
        held.push_back(acquire(pool));
        QVERIFY(held.back());
    }
    while (int(held.size()) > inUse) {
        gst_buffer_unref(held.front());
        held.pop_front();
    }
    // Releasing buffers does not free them: the pool still counts all burst buffers it allocated.
    QCOMPARE(SourceBufferPool::bufferCount(pool), burst);

    // Each round gives the oldest buffer back and takes one: the buffers
    // beyond those in use are left free, and go one by one, each after
    // staying free through so many acquisitions.
    const auto rounds = [&](int count) {
        for (int i = 0; i < count; ++i) {
            gst_buffer_unref(held.front());
            held.pop_front();
            held.push_back(acquire(pool));
        }
    };
    // After only idleAcquisitions rounds, no free buffer has yet stayed free long enough to go.
    // For burst 4, inUse 1 and idleAcquisitions N, three buffers are free, and the test allows
    // 3*(N+1) rounds for them to go.
    rounds(SourceBufferPool::idleAcquisitions);
    QCOMPARE(SourceBufferPool::bufferCount(pool), burst);
    rounds((burst - inUse) * (SourceBufferPool::idleAcquisitions + 1));
    QCOMPARE(SourceBufferPool::bufferCount(pool), inUse);
    // Those in use stay.
    rounds(2 * SourceBufferPool::idleAcquisitions);
    QCOMPARE(SourceBufferPool::bufferCount(pool), inUse);

    for (GstBuffer *buffer : held)
        gst_buffer_unref(buffer);
    gst_buffer_pool_set_active(pool, FALSE);
    // Deactivating frees every buffer, so the count falls to zero.
    QCOMPARE(SourceBufferPool::bufferCount(pool), 0);
    gst_object_unref(pool);
}

void TestSourceBufferPool::countsOnlyItsOwnBuffers()
{
    gst_init(nullptr, nullptr);
    GstBufferPool *other = gst_buffer_pool_new();
    // A pool made by plain gst_buffer_pool_new, and nullptr as well, both count 0.
    QCOMPARE(SourceBufferPool::bufferCount(other), 0);
    QCOMPARE(SourceBufferPool::bufferCount(nullptr), 0);
    gst_object_unref(other);
}

QTEST_GUILESS_MAIN(TestSourceBufferPool)
#include "tst_sourcebufferpool.moc"
