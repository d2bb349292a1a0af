#include "capturethread.h"
#include "framememory.h"
#include "framequeue.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QtTest>

#include <malloc.h>

#include <cstdlib>
#include <cstring>

class TestFrameMemory : public QObject
{
    Q_OBJECT

private slots:
    void largeBuffersGoBackAndSmallerOnesStay();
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

QTEST_GUILESS_MAIN(TestFrameMemory)
#include "tst_framememory.moc"
