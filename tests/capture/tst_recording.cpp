#include "aviwriter.h"
#include "capturesources.h"
#include "controller.h"
#include "engineshutdown.h"
#include "reportlog.h"
#include "testsupport.h"
#include "videorecorder.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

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
    for (int frame = 0; clock.elapsed() < cutMs; ++frame) {
        QTest::qWait(int(qMax<qint64>(0, frame * 40 - clock.elapsed())));
        QVERIFY(recorder.submit(cv::Mat(120, 160, CV_8UC3, cv::Scalar::all(frame % 256))));
    }
    // The file as it is at this moment is what a kill or a power loss leaves.
    QTest::qWait(100);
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

QTEST_MAIN(TestRecording)
#include "tst_recording.moc"
