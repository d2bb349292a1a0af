/*
 * Tests PipelineReader, which opens a GStreamer description ending in an appsink, or a file given
 * only by its name, and reads frames into cv::Mat. A frame is either read in place, as a
 * SampleFrame over the sink's own buffer, or copied into a buffer taken from a FrameBufferPool.
 * The tests cover formats and rates, when a frame is read in place and when it is copied, buffers
 * given back from another thread, the source's pool shrinking after a burst, and the warnings and
 * failed reads after a failed open, the end of a stream, an error or a file that cannot be
 * decoded. initTestCase registers FewBuffersSource and writes the clip that the file tests use.
 */
#include "capturesources.h"
#include "fewbufferssource.h"
#include "framebufferpool.h"
#include "framequeue.h"
#include "pipelinereader.h"
#include "sampleframe.h"
#include "sourcebufferpool.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

// Needed so that cv::Scalar can serve as a QTest data column in readsFramesOfTheStatedFormat.
Q_DECLARE_METATYPE(cv::Scalar)

namespace {

QString testPicture(const QString &caps, const QString &options = QString())
{
    // %1 takes the options and %2 the caps, so testPicture(bgr64x48) gives "videotestsrc  !
    // video/x-raw,... ! appsink", with empty options.
    return QStringLiteral("videotestsrc %1 ! %2 ! appsink").arg(options, caps);
}

const QString bgr64x48 = QStringLiteral("video/x-raw,format=BGR,width=64,height=48,framerate=30/1");

} // namespace

class TestPipelineReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsFramesOfTheStatedFormat_data();
    void readsFramesOfTheStatedFormat();
    void readsInPlace_data();
    void readsInPlace();
    void copiesBeyondTheHeldFrames();
    void neverHoldsTheFewBuffersOfASource();
    void givesBuffersBackFromAnyThread();
    void sourceLetsGoOfTheBuffersOfABurst();
    void refusesWhatDeliversNoFrame_data();
    void refusesWhatDeliversNoFrame();
    void failsEveryReadAfterTheStreamStops_data();
    void failsEveryReadAfterTheStreamStops();
    void opensAFileByItsNameAlone_data();
    void opensAFileByItsNameAlone();
    void refusesAFileItCannotDecode_data();
    void refusesAFileItCannotDecode();

private:
    // Lives for the whole test case, so the clip written in initTestCase stays there for every
    // file test.
    QTemporaryDir folder;
    QString clipFile;
};

void TestPipelineReader::initTestCase()
{
    // Must run before any pipeline names the element.
    FewBuffersSource::registerElement();
    QVERIFY(folder.isValid());
    clipFile = folder.filePath(QStringLiteral("clip.avi"));
    // The file tests expect exactly these four 200x150 frames, their grey levels near 10 times
    // their index.
    QVERIFY(writeClip(clipFile, 4, cv::Size(200, 150)));
}

void TestPipelineReader::readsFramesOfTheStatedFormat_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("rate");
    // Solid blue-green-red 0x99, 0x66, 0x33; grey reads as its luma.
    QTest::addColumn<cv::Scalar>("pixel");

    const QString colour = QStringLiteral("pattern=solid-color foreground-color=0xff336699");
    QTest::newRow("colour") << testPicture(bgr64x48, colour) << QSize(64, 48) << CV_8UC3 << 30.0
                            << cv::Scalar(0x99, 0x66, 0x33);
    // Rows of 90 bytes, padded to 92 in GStreamer's buffers.
    QTest::newRow("padded rows") << testPicture(
        QStringLiteral("video/x-raw,format=BGR,width=30,height=20,framerate=25/1"), colour)
                                 << QSize(30, 20) << CV_8UC3 << 25.0
                                 << cv::Scalar(0x99, 0x66, 0x33);
    // A white GRAY8 picture gives 235, the top of video's limited luma range, not 255.
    QTest::newRow("grey") << testPicture(
        QStringLiteral("video/x-raw,format=GRAY8,width=31,height=7,framerate=10/1"),
        QStringLiteral("pattern=white"))
                          << QSize(31, 7) << CV_8UC1 << 10.0 << cv::Scalar(235);
    // framerate=0/1 states no rate, which frameRate() reports as 0.0; num-buffers=3 gives exactly
    // the three reads below.
    QTest::newRow("no rate") << testPicture(
        QStringLiteral("video/x-raw,format=BGR,width=16,height=8,framerate=0/1"),
        colour + QStringLiteral(" num-buffers=3"))
                             << QSize(16, 8) << CV_8UC3 << 0.0 << cv::Scalar(0x99, 0x66, 0x33);
}

void TestPipelineReader::readsFramesOfTheStatedFormat()
{
    QFETCH(QString, description);
    QFETCH(QSize, size);
    QFETCH(int, type);
    QFETCH(double, rate);
    QFETCH(cv::Scalar, pixel);

    PipelineReader reader;
    QVERIFY(reader.open(description));
    QVERIFY(reader.isOpened());
    QCOMPARE(QSize(reader.width(), reader.height()), size);
    QCOMPARE(reader.frameRate(), rate);
    FrameBufferPool buffers;
    for (int i = 0; i < 3; ++i) {
        cv::Mat frame;
        QVERIFY(reader.read(frame, buffers));
        QCOMPARE(QSize(frame.cols, frame.rows), size);
        QCOMPARE(frame.type(), type);
        // A NORM_INF of zero means every pixel equals the expected colour; in the "padded rows"
        // row this holds only if the reader skips each row's padding.
        QCOMPARE(cv::norm(frame, cv::Mat(frame.size(), type, pixel), cv::NORM_INF), 0.0);
    }
    // After release the reader is closed and its size goes back to 0.
    reader.release();
    QVERIFY(!reader.isOpened());
    QCOMPARE(reader.width(), 0);
}

void TestPipelineReader::readsInPlace_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<bool>("writable");

    // inPlace tells whether the frame wraps the sink's sample; writable tells whether the frame
    // may be written once the source lets go of it.
    QTest::newRow("colour") << testPicture(bgr64x48) << true << true;
    QTest::newRow("grey") << testPicture(
        QStringLiteral("video/x-raw,format=GRAY8,width=64,height=48,framerate=30/1"))
                          << true << true;
    // A buffer that another branch also reads is still read in place, but it may never be written.
    QTest::newRow("shared with another branch")
        << CaptureSources::sharedFramePipeline(bgr64x48) << true << false;
    // A copy is ours.
    QTest::newRow("few buffers to spare")
        << QStringLiteral("%1 ! appsink").arg(FewBuffersSource::element()) << false << true;
}

void TestPipelineReader::readsInPlace()
{
    QFETCH(QString, description);
    QFETCH(bool, inPlace);
    QFETCH(bool, writable);

    PipelineReader reader;
    FrameBufferPool buffers;
    const cv::Mat frame = CaptureSources::firstFrame(reader, buffers, description);
    QCOMPARE(QSize(frame.cols, frame.rows), QSize(64, 48));
    QCOMPARE(SampleFrame::isSample(frame), inPlace);
    // A frame read in place takes no buffer from the pool, while a copy leaves its buffer there,
    // so the size is 1.
    QCOMPARE(buffers.size(), inPlace ? 0 : 1);
    // The source lets go of a frame it has sent a moment later.
    if (writable)
        QTRY_VERIFY(SampleFrame::mayWrite(frame));
    else
        QVERIFY(!SampleFrame::mayWrite(frame));
}

void TestPipelineReader::copiesBeyondTheHeldFrames()
{
    PipelineReader reader;
    QVERIFY(reader.open(testPicture(bgr64x48, QStringLiteral("pattern=solid-color "
                                                             "foreground-color=0xff336699"))));
    const int idleFrames = 4;
    // The pool's constructor argument: the last loop below shows a free buffer gone after
    // idleFrames + 1 reads in place.
    FrameBufferPool buffers(idleFrames);
    // Keeps heldFrameLimit frames alive at once, all read in place, so the limit is reached.
    std::vector<cv::Mat> held(PipelineReader::heldFrameLimit);
    for (cv::Mat &frame : held) {
        QVERIFY(reader.read(frame, buffers));
        QVERIFY(SampleFrame::isSample(frame));
    }
    // With as many held as may be, the next frames are copies, each into the
    // pool's buffer once the one before has gone.
    const cv::Mat expected(48, 64, CV_8UC3, cv::Scalar(0x99, 0x66, 0x33));
    cv::Mat copy;
    QVERIFY(reader.read(copy, buffers));
    QVERIFY(!SampleFrame::isSample(copy));
    QCOMPARE(cv::norm(copy, expected, cv::NORM_INF), 0.0);
    // Kept so the next read can show that the copy went into the same pool buffer once this one
    // was released.
    const uchar *const pixels = copy.data;
    copy.release();
    QVERIFY(reader.read(copy, buffers));
    QCOMPARE(static_cast<const uchar *>(copy.data), pixels);
    QCOMPARE(cv::norm(copy, expected, cv::NORM_INF), 0.0);

    // A held frame that goes gives its place back.
    held.front().release();
    cv::Mat next;
    QVERIFY(reader.read(next, buffers));
    QVERIFY(SampleFrame::isSample(next));
    QCOMPARE(cv::norm(next, expected, cv::NORM_INF), 0.0);

    // The copies' buffer, left free while frames are read in place, goes in time.
    copy.release();
    held.clear();
    QCOMPARE(buffers.size(), 1);
    // Reads idleFrames + 1 frames, five here, all in place, after which the pool's unused buffer
    // is gone.
    for (int i = 0; i <= idleFrames; ++i) {
        QVERIFY(reader.read(next, buffers));
        QVERIFY(SampleFrame::isSample(next));
    }
    QCOMPARE(buffers.size(), 0);
}

void TestPipelineReader::neverHoldsTheFewBuffersOfASource()
{
    PipelineReader reader;
    QVERIFY(reader.open(QStringLiteral("%1 ! appsink").arg(FewBuffersSource::element())));
    FrameBufferPool buffers;
    // Frames held in the source's own buffers would leave it none to fill.
    std::vector<cv::Mat> held(FewBuffersSource::poolSize + 2);
    for (size_t i = 0; i < held.size(); ++i) {
        QVERIFY(reader.read(held[i], buffers));
        // Every frame's bottom-right pixel carries its own index, so each held frame is distinct
        // and has not been refilled.
        QCOMPARE(int(held[i].at<cv::Vec3b>(47, 63)[0]), int(i));
    }
}

void TestPipelineReader::givesBuffersBackFromAnyThread()
{
    PipelineReader reader;
    QVERIFY(reader.open(testPicture(bgr64x48, QStringLiteral("pattern=ball"))));
    // The consumer holds each frame until the next comes, as the window
    // does, and lets go of it on its own thread.
    FrameQueue queue(1);
    std::atomic<int> overwritten{0};
    // When a new frame arrives the consumer sums the one it still shows; a changed sum means its
    // pixels were reused while it was held, which counts as overwritten.
    std::unique_ptr<QThread> consumer(QThread::create([&queue, &overwritten] {
        cv::Mat shown;
        double shownSum = 0.0;
        forever {
            cv::Mat frame = queue.pop();
            if (!shown.empty() && cv::sum(shown)[0] != shownSum)
                ++overwritten;
            if (frame.empty())
                return;
            shown = frame;
            shownSum = cv::sum(shown)[0];
        }
    }));
    consumer->start();
    FrameBufferPool buffers;
    QSet<const uchar *> inPlace;
    int copies = 0;
    for (int i = 0; i < 60; ++i) {
        cv::Mat frame;
        QVERIFY(reader.read(frame, buffers));
        if (SampleFrame::isSample(frame))
            inPlace.insert(frame.data);
        else
            ++copies;
        queue.push(std::move(frame));
    }
    // The empty Mat ends the consumer's loop, after the last shown frame has been checked.
    queue.push(cv::Mat());
    QVERIFY(consumer->wait(10000));
    QCOMPARE(overwritten.load(), 0);
    // Held frames never pass the limit, and the source fills the buffers it
    // gets back: a handful of them serve every frame.
    QVERIFY2(inPlace.size() <= PipelineReader::heldFrameLimit + 3,
             qPrintable(QString::number(inPlace.size())));
    // Out of 60 frames, fewer than half may be copies.
    QVERIFY2(copies < 30, qPrintable(QString::number(copies)));
}

void TestPipelineReader::sourceLetsGoOfTheBuffersOfABurst()
{
    // A fast camera behind a queue: while its frames are not read, the
    // queue fills and the source takes a buffer for each. Slow enough that a
    // reader under ThreadSanitizer on a busy machine still keeps up with it.
    PipelineReader reader;
    // The queue holds up to 20 buffers, limited by count only, and sync=false lets the sink hand
    // them over as fast as they are read.
    QVERIFY(
        reader.open(QStringLiteral("videotestsrc is-live=true ! video/x-raw,format=BGR,width=64,"
                                   "height=48,framerate=100/1 ! queue max-size-buffers=20 "
                                   "max-size-bytes=0 max-size-time=0 ! appsink sync=false")));
    FrameBufferPool buffers;
    cv::Mat frame;
    QVERIFY(reader.read(frame, buffers));
    frame.release();
    // Waits up to 10 seconds while the unread frames fill the queue and the source's pool grows to
    // at least 15 buffers.
    QTRY_VERIFY_WITH_TIMEOUT(reader.sourcePoolSize() >= 15, 10000);

    // Read as they come and let go of at once, the frames need a few buffers:
    // the others, left free, go one by one. The smallest size reached counts: a
    // reader held up for a moment makes the source take a buffer again.
    const int enough = 15 * (SourceBufferPool::idleAcquisitions + 1) + 100;
    int smallest = reader.sourcePoolSize();
    // Stops as soon as the pool has shrunk to five or fewer buffers.
    for (int i = 0; i < enough && smallest > 5; ++i) {
        QVERIFY(reader.read(frame, buffers));
        smallest = std::min(smallest, reader.sourcePoolSize());
    }
    QVERIFY2(smallest <= 5, qPrintable(QString::number(smallest)));
}

void TestPipelineReader::refusesWhatDeliversNoFrame_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("warning");

    QTest::newRow("unknown element") << QStringLiteral("nosuchelement ! appsink")
                                     << QStringLiteral("^Camera pipeline \".*\" cannot be built: ");
    QTest::newRow("unknown property")
        << testPicture(bgr64x48, QStringLiteral("nosuchproperty=1"))
        << QStringLiteral("^Camera pipeline \".*\" cannot be built: ");
    QTest::newRow("no appsink") << QStringLiteral("videotestsrc ! fakesink")
                                << QStringLiteral("^Camera pipeline holds no appsink");
    // The RGB caps do not match what the reader takes, so the pipeline stops with an error that
    // names the videotestsrc element.
    QTest::newRow("format not taken")
        << testPicture(QStringLiteral("video/x-raw,format=RGB,width=64,height=48"))
        << QStringLiteral("^Camera pipeline stopped: .* \\(videotestsrc\\d+\\)$");
    QTest::newRow("ends before a frame") << testPicture(bgr64x48, QStringLiteral("num-buffers=0"))
                                         << QStringLiteral("^Camera pipeline delivered no frame");
    // A source that never sends anything: no preroll, no frame, no end.
    QTest::newRow("never prerolls") << QStringLiteral("appsrc ! %1 ! appsink").arg(bgr64x48)
                                    << QStringLiteral("^Camera pipeline delivered no frame");
    QTest::newRow("live, never sends")
        << QStringLiteral("appsrc is-live=true ! %1 ! appsink").arg(bgr64x48)
        << QStringLiteral("^Camera pipeline delivered no frame");
}

void TestPipelineReader::refusesWhatDeliversNoFrame()
{
    QFETCH(QString, description);
    QFETCH(QString, warning);

    // Expects one warning matching the pattern and keeps it out of the test's output.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    PipelineReader reader;
    QVERIFY(!reader.open(description));
    QVERIFY(!reader.isOpened());
    QCOMPARE(QSize(reader.width(), reader.height()), QSize(0, 0));
    FrameBufferPool buffers;
    // Starts out non-empty, so the check below shows that a failed read also empties the frame.
    cv::Mat frame(2, 2, CV_8UC3);
    QVERIFY(!reader.read(frame, buffers));
    QVERIFY(frame.empty());
}

void TestPipelineReader::failsEveryReadAfterTheStreamStops_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("warning");

    QTest::newRow("end of stream")
        << testPicture(bgr64x48, QStringLiteral("num-buffers=3")) << QString();
    // identity raises an error once three buffers have passed, so at most three frames are read.
    QTest::newRow("error")
        << QStringLiteral("videotestsrc ! %1 ! identity error-after=3 ! appsink").arg(bgr64x48)
        << QStringLiteral("^Camera pipeline stopped: .* \\(identity\\d+\\)$");
}

void TestPipelineReader::failsEveryReadAfterTheStreamStops()
{
    QFETCH(QString, description);
    QFETCH(QString, warning);

    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    PipelineReader reader;
    QVERIFY(reader.open(description));
    FrameBufferPool buffers;
    cv::Mat frame;
    int frames = 0;
    // Both rows end after at most three frames, either through num-buffers=3 or through
    // error-after=3.
    while (reader.read(frame, buffers))
        QVERIFY2(++frames <= 3, "more frames than the source sent");
    QVERIFY(frames >= 1);
    QVERIFY(frame.empty());
    // Stopped is stopped: no frame and no wait, until the pipeline is opened again.
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 5; ++i)
        QVERIFY(!reader.read(frame, buffers));
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(reader.isOpened());

    // Opening the same description again starts a fresh stream, and reads succeed again.
    QVERIFY(reader.open(description));
    QVERIFY(reader.read(frame, buffers));
}

void TestPipelineReader::opensAFileByItsNameAlone_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("plain") << QStringLiteral("clip.avi");
    // Read as a description, this name would build another pipeline.
    QTest::newRow("description in the name")
        << QStringLiteral("x\" ! fakesink filesrc location=\"clip.avi");
    QTest::newRow("blanks and quotes") << QStringLiteral("my 'clip' \"1\".avi");
}

void TestPipelineReader::opensAFileByItsNameAlone()
{
    QFETCH(QString, name);

    const QString file = folder.filePath(name);
    // Every name except the plain one gets a copy of the clip under that name.
    if (file != clipFile) {
        QFile::remove(file);
        QVERIFY(QFile::copy(clipFile, file));
    }
    PipelineReader reader;
    QVERIFY(reader.openFile(file));
    QCOMPARE(QSize(reader.width(), reader.height()), QSize(200, 150));
    QList<int> greys;
    FrameBufferPool buffers;
    cv::Mat frame;
    while (reader.read(frame, buffers)) {
        QCOMPARE(frame.type(), CV_8UC3);
        greys << greyValue(frame);
    }
    QCOMPARE(greys.size(), 4);
    for (int i = 0; i < greys.size(); ++i)
        QVERIFY2(qAbs(greys.at(i) - 10 * i) <= 2, qPrintable(QString::number(greys.at(i))));
}

void TestPipelineReader::refusesAFileItCannotDecode_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");

    // A null content writes no file at all, whereas the "empty" row's "" is not null and writes a
    // zero-byte file.
    QTest::newRow("missing") << QStringLiteral("missing.avi") << QByteArray();
    QTest::newRow("not a video") << QStringLiteral("notes.avi")
                                 << QByteArray("nothing but a few words of text\n");
    QTest::newRow("empty") << QStringLiteral("empty.avi") << QByteArray("");
}

void TestPipelineReader::refusesAFileItCannotDecode()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);

    const QString file = folder.filePath(name);
    if (!content.isNull())
        QVERIFY(writeFile(file, content));
    // Any warning that starts with "Camera pipeline " is accepted, since each row fails at a
    // different step.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Camera pipeline ")));
    PipelineReader reader;
    QVERIFY(!reader.openFile(file));
    QVERIFY(!reader.isOpened());
    FrameBufferPool buffers;
    cv::Mat frame;
    QVERIFY(!reader.read(frame, buffers));
}

QTEST_GUILESS_MAIN(TestPipelineReader)
#include "tst_pipelinereader.moc"
