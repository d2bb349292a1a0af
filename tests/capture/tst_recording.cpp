#include "aviwriter.h"
#include "capturesources.h"
#include "controller.h"
#include "engineshutdown.h"
#include "reportlog.h"
#include "testsupport.h"
#include "videorecorder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <sched.h>

#include <memory>

using namespace CaptureSources;

namespace {

// Reddish pixels in the stamp's corner. The thin red text comes back from
// MJPEG's halved colour resolution as a darker, paler red.
int redPixels(const cv::Mat &frame)
{
    int count = 0;
    for (int y = 0; y < 26; ++y) {
        for (int x = 0; x < qMin(frame.cols, 170); ++x) {
            const cv::Vec3b pixel = frame.at<cv::Vec3b>(y, x);
            if (pixel[2] > 80 && pixel[2] > pixel[1] + 40 && pixel[2] > pixel[0] + 40)
                ++count;
        }
    }
    return count;
}

// A picture of colour gradients with fine detail over them and a coloured ring.
cv::Mat testPicture(int width, int height)
{
    cv::Mat picture(height, width, CV_8UC3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int detail = ((x / 4) + (y / 4)) % 2 == 0 ? 20 : -20;
            picture.at<cv::Vec3b>(y, x)
                = cv::Vec3b(cv::saturate_cast<uchar>(x * 200 / width + 30 + detail),
                            cv::saturate_cast<uchar>(y * 200 / height + 30 + detail),
                            cv::saturate_cast<uchar>(128 + detail));
        }
    }
    cv::circle(picture, cv::Point(width / 2, height / 2), std::min(width, height) / 3,
               cv::Scalar(40, 200, 240), 6);
    return picture;
}

// The JPEG images of the video chunks in an AVI's part of a file, in their order.
void collectJpegChunks(const QByteArray &bytes, qint64 begin, qint64 end, QList<QByteArray> *frames)
{
    for (qint64 at = begin; at + 8 <= end;) {
        const QByteArray id = bytes.mid(int(at), 4);
        const qint64 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        if (at + 8 + size > end)
            return;
        if (id == "RIFF" || id == "LIST")
            collectJpegChunks(bytes, at + 12, at + 8 + size, frames);
        else if (id == "00dc")
            frames->append(bytes.mid(int(at + 8), int(size)));
        at += 8 + size + (size & 1);
    }
}

QList<QByteArray> jpegChunks(const QString &file)
{
    const QByteArray bytes = readFile(file);
    QList<QByteArray> frames;
    collectJpegChunks(bytes, 0, bytes.size(), &frames);
    return frames;
}

// The quantisation tables of a JPEG image (its DQT segments), which the
// quality setting makes.
QList<QByteArray> quantisationTables(const QByteArray &jpeg)
{
    QList<QByteArray> tables;
    for (int at = 2; at + 4 <= jpeg.size() && uchar(jpeg.at(at)) == 0xff;) {
        const uchar marker = uchar(jpeg.at(at + 1));
        const int length = qFromBigEndian<quint16>(jpeg.constData() + at + 2);
        if (marker == 0xdb)
            tables.append(jpeg.mid(at + 4, length - 2));
        if (marker == 0xda) // the scan: no tables after it
            break;
        at += 2 + length;
    }
    return tables;
}

cv::Mat decoded(const QByteArray &jpeg)
{
    return cv::imdecode(cv::Mat(1, jpeg.size(), CV_8U, const_cast<char *>(jpeg.constData())),
                        cv::IMREAD_COLOR);
}

// Runs the calling thread, and the threads it starts, on its first `cores` cores while it lives.
class CoreLimit
{
public:
    explicit CoreLimit(int cores)
    {
        CPU_ZERO(&previous);
        sched_getaffinity(0, sizeof(previous), &previous);
        cpu_set_t fewer;
        CPU_ZERO(&fewer);
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < cores; ++cpu) {
            if (CPU_ISSET(cpu, &previous)) {
                CPU_SET(cpu, &fewer);
                ++taken;
            }
        }
        applied = CPU_COUNT(&fewer) == cores && sched_setaffinity(0, sizeof(fewer), &fewer) == 0;
    }
    ~CoreLimit() { sched_setaffinity(0, sizeof(previous), &previous); }
    bool applied = false;

private:
    cpu_set_t previous;
};

// This process's threads of that name.
int threadsNamed(const QByteArray &name)
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        count += readFile(tasks.filePath(task + QStringLiteral("/comm"))).trimmed() == name;
    return count;
}

} // namespace

// A recording from a stand-in camera through the whole engine, read back.
class TestRecording : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void recordsFromAStandInCamera_data();
    void recordsFromAStandInCamera();
    void playsAsLongAsItWasRecorded_data();
    void playsAsLongAsItWasRecorded();
    void fillingDiskEndsTheRecordingWhole();
    void cutOffRecordingPlaysAtItsRate_data();
    void cutOffRecordingPlaysAtItsRate();
    void recordingNeverWritesOverANameInUse_data();
    void recordingNeverWritesOverANameInUse();
    void framesKeepTheirPicture_data();
    void framesKeepTheirPicture();
    void encodersFollowTheCoresAllowed_data();
    void encodersFollowTheCoresAllowed();

private:
    // The engine on the sized test pipeline at that size, running.
    std::unique_ptr<Controller> startEngine(const QSize &size);

    QTemporaryDir folder;
};

void TestRecording::initTestCase()
{
    QVERIFY(folder.isValid());
    QVERIFY(writeClip(folder.filePath(QStringLiteral("clip.avi")), 8, cv::Size(200, 150)));
}

void TestRecording::cleanupTestCase()
{
    DeviceTable::clear();
}

void TestRecording::recordsFromAStandInCamera_data()
{
    QTest::addColumn<QJsonObject>("device");
    QTest::addColumn<bool>("stamp");
    QTest::addColumn<QSize>("size");

    QTest::newRow("sized pipeline, stamped") << sizedPipeline() << true << QSize(320, 240);
    QTest::newRow("sized pipeline, plain") << sizedPipeline() << false << QSize(320, 240);
    QTest::newRow("clip, stamped")
        << clip(QStringLiteral("clip.avi"), 25) << true << QSize(200, 150);
}

void TestRecording::recordsFromAStandInCamera()
{
    QFETCH(QJsonObject, device);
    QFETCH(bool, stamp);
    QFETCH(QSize, size);

    DeviceTable::use(folder.filePath(QStringLiteral("devices.json")), {device});
    auto controller = std::make_unique<Controller>(0, 1, 320, 240);
    QCOMPARE(QSize(controller->sourceWidth(), controller->sourceHeight()), size);
    ProcessingThread *processing = controller->processingThread.get();
    const ReportLog reports(processing);
    if (stamp) {
        ProcessingFlags flags;
        flags.dateTimeOn = true;
        QVERIFY(QMetaObject::invokeMethod(processing, "updateProcessingFlags", Qt::QueuedConnection,
                                          Q_ARG(ProcessingFlags, flags)));
    }
    controller->captureThread->start(QThread::IdlePriority);
    processing->start(QThread::InheritPriority);
    QTRY_VERIFY_WITH_TIMEOUT(processing->processedFrames() >= 2, 10000);

    // Recordings are created new: each row takes a name of its own.
    const QString file = folder.filePath(
        QStringLiteral("recording %1.avi").arg(QString::fromUtf8(QTest::currentDataTag())));
    QVERIFY(processing->startVideoRecording(file));
    const int firstFrame = int(processing->processedFrames());
    QTRY_VERIFY_WITH_TIMEOUT(processing->processedFrames() >= firstFrame + 20, 20000);
    processing->stopVideoRecording();
    // A frame goes to the recorder under the stop's lock before it is
    // counted: every frame counted by now was recorded, and at most one more
    // pass may have recorded one it had not counted yet.
    const int recordedFrames = int(processing->processedFrames()) - firstFrame;
    shutDownEngine(controller);

    const QList<QPair<QString, int>> started{{file, 1}, {file, 0}};
    QCOMPARE(reports.statuses(), started);

    cv::VideoCapture video = openVideo(file);
    QVERIFY(video.isOpened());
    QCOMPARE(
        QSize(int(video.get(cv::CAP_PROP_FRAME_WIDTH)), int(video.get(cv::CAP_PROP_FRAME_HEIGHT))),
        size);
    QVERIFY(video.get(cv::CAP_PROP_FPS) >= 1.0);
    const int count = int(video.get(cv::CAP_PROP_FRAME_COUNT));
    QVERIFY2(qAbs(count - recordedFrames) <= 2,
             qPrintable(QStringLiteral("%1 frames in the file, %2 shown while recording")
                            .arg(count)
                            .arg(recordedFrames)));
    const int read = countFrames(video, [&](const cv::Mat &frame) {
        QCOMPARE(QSize(frame.cols, frame.rows), size);
        if (stamp)
            QVERIFY2(redPixels(frame) > 50, "a recorded frame without the stamp");
        else
            QCOMPARE(redPixels(frame), 0);
    });
    QCOMPARE(read, count);

    // The player plays through GStreamer: the file must decode there as well.
    cv::VideoCapture played("filesrc location=\"" + QFile::encodeName(file).toStdString()
                                + "\" ! avidemux ! jpegdec ! videoconvert ! "
                                  "video/x-raw,format=BGR ! appsink",
                            cv::CAP_GSTREAMER);
    QVERIFY(played.isOpened());
    const int playedFrames = countFrames(
        played, [&](const cv::Mat &frame) { QCOMPARE(QSize(frame.cols, frame.rows), size); });
    QCOMPARE(playedFrames, count);
}

void TestRecording::playsAsLongAsItWasRecorded_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("640x480") << QSize(640, 480);
    QTest::newRow("1280x1024") << QSize(1280, 1024);
}

void TestRecording::playsAsLongAsItWasRecorded()
{
    // A 30 frames-per-second camera whose frames carry their number (grey 10 * n).
    QFETCH(QSize, size);
    constexpr int loop = 24;
    const QString sequenceFolder
        = folder.filePath(QStringLiteral("numbered%1x%2").arg(size.width()).arg(size.height()));
    QVERIFY(writeSequence(sequenceFolder, loop, cv::Size(size.width(), size.height())));
    DeviceTable::use(folder.filePath(QStringLiteral("devices.json")),
                     {sequence(sequenceFolder + QStringLiteral("/%02d.png"), 30)});
    auto controller = std::make_unique<Controller>(0, 1, size.width(), size.height());
    ProcessingThread *processing = controller->processingThread.get();
    controller->captureThread->start(QThread::IdlePriority);
    processing->start(QThread::InheritPriority);
    QTRY_VERIFY_WITH_TIMEOUT(processing->processedFrames() >= 5, 10000);

    // The recorded time lies between these two clocks' readings.
    const QString file = folder.filePath(
        QStringLiteral("numbered %1.avi").arg(QString::fromUtf8(QTest::currentDataTag())));
    QElapsedTimer outer;
    outer.start();
    QVERIFY(processing->startVideoRecording(file));
    QElapsedTimer inner;
    inner.start();
    // Three seconds of recording: time that must pass.
    QTest::qWait(3000);
    const double shortest = double(inner.nsecsElapsed()) / 1e9;
    processing->stopVideoRecording();
    const double longest = double(outer.nsecsElapsed()) / 1e9;
    shutDownEngine(controller);

    cv::VideoCapture video = openVideo(file);
    QVERIFY(video.isOpened());
    const int count = int(video.get(cv::CAP_PROP_FRAME_COUNT));
    const double playing = count / video.get(cv::CAP_PROP_FPS);
    QVERIFY2(playing >= 0.98 * shortest && playing <= 1.02 * longest,
             qPrintable(QStringLiteral("plays %1 s, recorded in %2 to %3 s")
                            .arg(playing)
                            .arg(shortest)
                            .arg(longest)));

    // In order, and never a frame twice: each is written once as it came.
    int previous = -1;
    int skipped = 0;
    const int read = countFrames(video, [&](const cv::Mat &frame) {
        const int number = qRound(greyValue(frame) / 10.0) % loop;
        if (previous >= 0) {
            const int step = (number - previous + loop) % loop;
            QVERIFY2(step >= 1,
                     qPrintable(QStringLiteral("frame %1 after %2").arg(number).arg(previous)));
            skipped += step - 1;
        }
        previous = number;
    });
    QCOMPARE(read, count);
    // The encoders keep up: hardly a frame is left out of the recording.
    QVERIFY(count > 0);
    QVERIFY2(skipped <= count / 10 + 1,
             qPrintable(QStringLiteral("%1 frames, %2 left out").arg(count).arg(skipped)));
}

std::unique_ptr<Controller> TestRecording::startEngine(const QSize &size)
{
    DeviceTable::use(folder.filePath(QStringLiteral("devices.json")), {sizedPipeline()});
    auto controller = std::make_unique<Controller>(0, 1, size.width(), size.height());
    ProcessingThread *processing = controller->processingThread.get();
    controller->captureThread->start(QThread::IdlePriority);
    processing->start(QThread::InheritPriority);
    if (!QTest::qWaitFor([processing] { return processing->processedFrames() > 0; }, 10000))
        QTest::qFail("the engine shows no frame", __FILE__, __LINE__);
    return controller;
}

void TestRecording::fillingDiskEndsTheRecordingWhole()
{
    // Large frames, so that the room fills in a few seconds.
    std::unique_ptr<Controller> controller = startEngine(QSize(1280, 960));
    ProcessingThread *processing = controller->processingThread.get();
    const ReportLog reports(processing);
    const QString file = folder.filePath(QStringLiteral("filling.avi"));
    constexpr qint64 room = 4 * 1024 * 1024;
    {
        // The recording may grow to four megabytes, as on a disk that fills up.
        FileSizeLimit nearlyFull(room);
        QVERIFY(processing->startVideoRecording(file));
        QVERIFY(reports.waitForFault(60000));
    }
    QCOMPARE(
        reports.faults(),
        QStringList{
            QStringLiteral("The recording %1 was stopped: its disk is nearly full.").arg(file)});
    const QList<QPair<QString, int>> stopped{{file, 1}, {file, 0}};
    QCOMPARE(reports.statuses(), stopped);
    // Stopping again finds nothing to stop.
    processing->stopVideoRecording();
    shutDownEngine(controller);
    QCOMPARE(reports.statuses(), stopped);

    // The file was closed in time: within the room, with its indexes, and
    // every frame it counts decodes.
    const QByteArray bytes = readFile(file);
    QVERIFY(bytes.size() <= room);
    // It stops short of the room by about the reserve, not much earlier.
    QVERIFY(bytes.size() > room - 2 * AviWriter::reserveBytes);
    QVERIFY(bytes.contains("idx1"));
    QVERIFY(bytes.contains("ix00"));
    QVERIFY(indexedFrames(file) > 5);
}

void TestRecording::cutOffRecordingPlaysAtItsRate_data()
{
    QTest::addColumn<int>("cutMs");
    QTest::addColumn<double>("rate");

    // A camera said to give 30 frames per second that gives 25.
    QTest::newRow("in the first second: the camera's rate") << 500 << 30.0;
    QTest::newRow("after seconds: the rate recorded") << 2600 << 25.0;
}

void TestRecording::cutOffRecordingPlaysAtItsRate()
{
    QFETCH(int, cutMs);
    QFETCH(double, rate);

    const QString file = folder.filePath(QStringLiteral("cut %1.avi").arg(cutMs));
    const QString cut = folder.filePath(QStringLiteral("cut %1 copy.avi").arg(cutMs));
    VideoRecorder recorder;
    QVERIFY(recorder.start(file, cv::Size(160, 120), 30.0));
    QElapsedTimer clock;
    clock.start();
    int submitted = 0;
    for (; clock.elapsed() < cutMs; ++submitted) {
        // The camera's pace: 40 ms between frames, time that must pass.
        QTest::qWait(int(qMax<qint64>(0, submitted * 40 - clock.elapsed())));
        QVERIFY(recorder.submit(cv::Mat(120, 160, CV_8UC3, cv::Scalar::all(submitted % 256))));
    }
    // Once the frames are written, the file as it is is what a kill or a power loss leaves.
    QTRY_COMPARE(recorder.writtenFrames(), submitted);
    QVERIFY(QFile::copy(file, cut));
    recorder.stop();

    // Read as the player reads it.
    cv::VideoCapture video = openVideo(cut, cv::CAP_GSTREAMER);
    QVERIFY(video.isOpened());
    const double fps = video.get(cv::CAP_PROP_FPS);
    QVERIFY2(qAbs(fps - rate) <= rate * 0.05, qPrintable(QString::number(fps)));
    const int frames = countFrames(video, [](const cv::Mat &) {});
    // The counts in the headers are at most a second old.
    const double playingMs = frames * 1000.0 / fps;
    QVERIFY2(playingMs > cutMs - 1200.0 && playingMs < cutMs + 200.0,
             qPrintable(QStringLiteral("%1 ms of %2 ms").arg(playingMs).arg(cutMs)));
}

void TestRecording::recordingNeverWritesOverANameInUse_data()
{
    QTest::addColumn<bool>("link");
    QTest::newRow("a link that leads nowhere") << true;
    QTest::newRow("a file") << false;
}

void TestRecording::recordingNeverWritesOverANameInUse()
{
    QFETCH(bool, link);
    std::unique_ptr<Controller> controller = startEngine(QSize(320, 240));
    ProcessingThread *processing = controller->processingThread.get();
    const ReportLog reports(processing);
    const QString file = folder.filePath(QStringLiteral("taken.avi"));
    const QString target = folder.filePath(QStringLiteral("elsewhere.avi"));
    QFile::remove(file);
    QFile::remove(target);
    if (link)
        QVERIFY(QFile::link(target, file));
    else
        QVERIFY(writeFile(file, "an earlier recording"));

    QString error;
    QVERIFY(!processing->startVideoRecording(file, &error));
    QVERIFY(!error.isEmpty());
    shutDownEngine(controller);
    QVERIFY(reports.statuses().isEmpty());
    if (link) {
        QVERIFY(QFileInfo(file).isSymLink());
        QVERIFY(!QFileInfo::exists(target));
    } else {
        QCOMPARE(readFile(file), QByteArray("an earlier recording"));
    }
}

void TestRecording::framesKeepTheirPicture_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("paddedRows");

    QTest::newRow("640x480") << QSize(640, 480) << false;
    // Chroma halved on an odd number of pixels, and rows that are not a multiple of 4.
    QTest::newRow("161x121") << QSize(161, 121) << false;
    // A frame that is part of a wider buffer, as a camera's padded rows are.
    QTest::newRow("padded rows") << QSize(322, 240) << true;
}

void TestRecording::framesKeepTheirPicture()
{
    QFETCH(QSize, size);
    QFETCH(bool, paddedRows);
    const cv::Mat wide = testPicture(size.width() + (paddedRows ? 38 : 0), size.height());
    const cv::Mat frame = wide(cv::Rect(paddedRows ? 19 : 0, 0, size.width(), size.height()));
    QCOMPARE(frame.isContinuous(), !paddedRows);

    const QString file = folder.filePath(
        QStringLiteral("picture %1.avi").arg(QString::fromUtf8(QTest::currentDataTag())));
    VideoRecorder recorder;
    QVERIFY(recorder.start(file, frame.size(), 30.0));
    constexpr int frames = 3;
    for (int i = 0; i < frames; ++i)
        QVERIFY(QTest::qWaitFor([&] { return recorder.submit(frame); }));
    QVERIFY(recorder.stop());
    const QList<QByteArray> chunks = jpegChunks(file);
    QCOMPARE(chunks.size(), frames);

    // As the frame would be written by a JPEG encoder at quality 90, the
    // recordings' quality: the same tables, and the same picture but for rounding.
    std::vector<uchar> reference;
    QVERIFY(cv::imencode(".jpg", frame, reference, {cv::IMWRITE_JPEG_QUALITY, 90}));
    const QByteArray referenceJpeg(reinterpret_cast<const char *>(reference.data()),
                                   int(reference.size()));
    const cv::Mat referencePicture = decoded(referenceJpeg);
    for (const QByteArray &jpeg : chunks) {
        QCOMPARE(quantisationTables(jpeg), quantisationTables(referenceJpeg));
        QCOMPARE(quantisationTables(jpeg).size(), 2);
        const cv::Mat picture = decoded(jpeg);
        QCOMPARE(QSize(picture.cols, picture.rows), size);
        // Close to the frame itself, within JPEG's noise (about 30 to 35 dB here;
        // swapped channels or misread rows give less than 15).
        const double psnr = cv::PSNR(picture, frame);
        QVERIFY2(psnr > 27.0, qPrintable(QString::number(psnr)));
        double largest = 0.0;
        cv::minMaxLoc(cv::abs(picture - referencePicture), nullptr, &largest);
        QVERIFY2(largest <= 4.0, qPrintable(QString::number(largest)));
        QVERIFY2(cv::PSNR(picture, referencePicture) > 45.0,
                 qPrintable(QString::number(cv::PSNR(picture, referencePicture))));
    }
}

void TestRecording::encodersFollowTheCoresAllowed_data()
{
    QTest::addColumn<int>("cores");
    QTest::addColumn<int>("encoders");

    // One core is left to the camera, the window and the processing, but
    // two encoders run as soon as two cores may.
    QTest::newRow("1 core") << 1 << 1;
    QTest::newRow("2 cores") << 2 << 2;
    QTest::newRow("3 cores") << 3 << 2;
    QTest::newRow("4 cores") << 4 << 3;
    QTest::newRow("5 cores: at most 4") << 5 << 4;
}

void TestRecording::encodersFollowTheCoresAllowed()
{
    QFETCH(int, cores);
    QFETCH(int, encoders);
    const CoreLimit limit(cores);
    if (!limit.applied)
        QSKIP("this machine lets the test use fewer cores");
    // Threads of an earlier recording may take a moment to leave the list.
    QTRY_COMPARE(threadsNamed("VideoEncoder"), 0);
    VideoRecorder recorder;
    QVERIFY(recorder.start(folder.filePath(QStringLiteral("on %1 cores.avi").arg(cores)),
                           cv::Size(64, 48), 30.0));
    QTRY_COMPARE(threadsNamed("VideoEncoder"), encoders);
    recorder.stop();
    QTRY_COMPARE(threadsNamed("VideoEncoder"), 0);
}

QTEST_MAIN(TestRecording)
#include "tst_recording.moc"
