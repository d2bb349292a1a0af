#include "capturesources.h"
#include "controller.h"
#include "engineshutdown.h"
#include "testsupport.h"

#include <QSignalSpy>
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

private:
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
    QSignalSpy frames(processing, &ProcessingThread::newFrame);
    QSignalSpy status(processing, &ProcessingThread::captureStatus);
    if (stamp) {
        ProcessingFlags flags;
        flags.dateTimeOn = true;
        QVERIFY(QMetaObject::invokeMethod(processing, "updateProcessingFlags", Qt::QueuedConnection,
                                          Q_ARG(ProcessingFlags, flags)));
    }
    controller->captureThread->start(QThread::IdlePriority);
    processing->start(QThread::InheritPriority);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 2, 10000);

    const QString file = folder.filePath(QStringLiteral("recording.avi"));
    QVERIFY(processing->startVideoRecording(file));
    const int firstFrame = frames.count();
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= firstFrame + 20, 20000);
    processing->stopVideoRecording();
    // The spy counts at the emission, which comes just before the write under
    // the same lock as the stop: every frame counted by now was written, and
    // at most one more pass may have emitted since.
    const int recordedFrames = frames.count() - firstFrame;
    shutDownEngine(controller);

    QCOMPARE(status.count(), 2);
    QCOMPARE(status.at(0), (QList<QVariant>{file, 1}));
    QCOMPARE(status.at(1), (QList<QVariant>{file, 0}));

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

QTEST_MAIN(TestRecording)
#include "tst_recording.moc"
