#include "capturethread.h"
#include "framememory.h"
#include "framequeue.h"
#include "testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <malloc.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

} // namespace

class TestFrameMemory : public QObject
{
    Q_OBJECT

private slots:
    void largeBuffersGoBackAndSmallerOnesStay();
    void whatEndedThreadsFreedGoesBack();
};

void TestFrameMemory::largeBuffersGoBackAndSmallerOnesStay()
{
    // Made before the camera opens, even without one.
    QTemporaryDir folder;
    DeviceTable::use(folder.filePath(QStringLiteral("devices.json")), {});
    FrameQueue queue(1);
    const CaptureThread thread(&queue, 0, 640, 480);
    QVERIFY(!thread.hasCamera());

    // A frame of 2592x1944 pixels, freed and made again: malloc's own limit
    // would have risen to its size after the first, and served the next from
    // its heap.
    const size_t frameBytes = size_t(2592) * 1944 * 3;
    for (int i = 0; i < 3; ++i) {
        const size_t before = mallinfo2().hblkhd;
        void *frame = std::malloc(frameBytes);
        QVERIFY(frame);
        std::memset(frame, i, frameBytes);
        QVERIFY2(mallinfo2().hblkhd >= before + frameBytes, qPrintable(QString::number(i)));
        std::free(frame);
        // Given back to the system at once.
        QCOMPARE(mallinfo2().hblkhd, before);
    }
    QVERIFY(FrameMemory::largeBytes < size_t(1280) * 1024 * 3);

    // A smaller buffer, such as an encoder's JPEG, comes from the heap; the
    // heap keeps it when it is freed, so that the next one finds its pages.
    const size_t jpegBytes = FrameMemory::largeBytes * 3 / 4;
    const size_t heapBefore = mallinfo2().arena;
    void *jpeg = std::malloc(jpegBytes);
    QVERIFY(jpeg);
    std::memset(jpeg, 1, jpegBytes);
    const size_t heapWithJpeg = mallinfo2().arena;
    QVERIFY(heapWithJpeg >= heapBefore + jpegBytes);
    std::free(jpeg);
    QCOMPARE(mallinfo2().arena, heapWithJpeg);
    DeviceTable::clear();
}

void TestFrameMemory::whatEndedThreadsFreedGoesBack()
{
    FrameMemory::mapLargeBuffersApart();
    // An encoder's buffer, kept by its thread's heap when freed.
    const size_t bytes = FrameMemory::largeBytes * 3 / 4;
    std::unique_ptr<QThread> encoder(QThread::create([bytes] {
        void *jpeg = std::malloc(bytes);
        std::memset(jpeg, 1, bytes);
        std::free(jpeg);
    }));
    encoder->start();
    QVERIFY(encoder->wait(10000));
    const qint64 kept = residentBytes();
    QVERIFY(kept > 0);
    FrameMemory::giveBackFreeMemory();
    const qint64 after = residentBytes();
    QVERIFY2(after <= kept - qint64(bytes) / 2,
             qPrintable(QStringLiteral("%1 -> %2").arg(kept).arg(after)));
}

QTEST_GUILESS_MAIN(TestFrameMemory)
#include "tst_framememory.moc"
