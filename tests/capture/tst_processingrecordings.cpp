/*
 * Tests ProcessingThread's video recording through ProcessingFixture, which starts the thread at a
 * picture size and feeds it frames through process. captureStatus must report (file, 1) when a
 * recording opens and (file, 0) when it closes, in that order. No report may come for a recording
 * that never opened, and faults caused with FileSizeLimit, ReadOnlyFolder and fillDiskUnder must
 * carry the system's error text. Only frames of the started size are recorded, and the AVI's rate
 * must make it play as long as the recording really took.
 */
#include "aviwriter.h"
#include "framequeue.h"
#include "processingfixture.h"
#include "processingthread.h"
#include "reportlog.h"
#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <mutex>

// The processing thread's recordings: the frames and the rate they hold, their reports and
// their order, and the faults that stop them, with the system's reason.
class TestProcessingRecordings : public ProcessingFixture
{
    Q_OBJECT

private slots:
    void recordsOnlyFramesOfTheRecordingSize();
    void recordsAtTheRateReallyRecorded_data();
    void recordsAtTheRateReallyRecorded();
    void reportsNoRecordingThatCouldNotOpen();
    void newStartReportsTheClosedRecording();
    void reportsOfARecordingComeInOrder();
    void recordingFaultsNameTheReason_data();
    void recordingFaultsNameTheReason();
};

void TestProcessingRecordings::recordsOnlyFramesOfTheRecordingSize()
{
    start(160, 120);
    process(greyFrame(160, 120));
    const QString file = videoFile(QStringLiteral("sizes.avi"));
    QVERIFY(thread->startVideoRecording(file));
    for (int i = 0; i < 5; ++i)
        process(greyFrame(160, 120));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(process(greyFrame(96, 64)).size(), QSize(96, 64));
    thread->stopVideoRecording();

    QCOMPARE(status->count(), 2);
    QCOMPARE(status->at(0), (QList<QVariant>{file, 1}));
    QCOMPARE(status->at(1), (QList<QVariant>{file, 0}));
    cv::VideoCapture video = openVideo(file);
    QVERIFY(video.isOpened());
    QCOMPARE(int(video.get(cv::CAP_PROP_FRAME_WIDTH)), 160);
    QCOMPARE(int(video.get(cv::CAP_PROP_FRAME_HEIGHT)), 120);
    QCOMPARE(int(video.get(cv::CAP_PROP_FRAME_COUNT)), 5);
}

void TestProcessingRecordings::recordsAtTheRateReallyRecorded_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<int>("frameCount");
    QTest::addColumn<int>("pauseMs");

    // Pauses come before every frame and once more at the end: 12 frames 40 ms apart make at least
    // 13 * 40 = 520 ms of recording.
    QTest::newRow("steady") << QStringLiteral("plain") << 12 << 40;
    QTest::newRow("one frame") << QStringLiteral("single") << 1 << 20;
    // The path, not ASCII, must be written to and then opened again by name.
    QTest::newRow("non-ASCII folder")
        << QString::fromUtf8("\xd0\x92\xd0\xb8\xd0\xb4\xd0\xb5\xd0\xbe") << 4 << 100;
}

void TestProcessingRecordings::recordsAtTheRateReallyRecorded()
{
    QFETCH(QString, folderName);
    QFETCH(int, frameCount);
    QFETCH(int, pauseMs);

    start(64, 48);
    process(greyFrame(64, 48));
    QVERIFY(QDir(folder.path()).mkpath(folderName));
    const QString file = folder.filePath(folderName + QStringLiteral("/video.avi"));
    // The recording's time lies between the time from the end of the start to
    // the beginning of the stop and the time from the start's beginning to the
    // stop's end.
    QElapsedTimer outer;
    outer.start();
    QVERIFY(thread->startVideoRecording(file));
    QElapsedTimer inner;
    inner.start();
    // The camera's pace: time that must pass.
    for (int i = 0; i < frameCount; ++i) {
        QTest::qSleep(pauseMs);
        process(greyFrame(64, 48));
    }
    QTest::qSleep(pauseMs);
    // Measured before the stop call starts, so it is the shortest time the recording can have
    // taken.
    const double shortest = double(inner.nsecsElapsed()) / 1e9;
    thread->stopVideoRecording();
    const double longest = double(outer.nsecsElapsed()) / 1e9;
    QCOMPARE(status->count(), 2);

    cv::VideoCapture video = openVideo(file);
    QVERIFY(video.isOpened());
    QCOMPARE(int(video.get(cv::CAP_PROP_FRAME_COUNT)), frameCount);
    // The rate is the one really recorded, so the file plays as long as the
    // recording took.
    const double playingSeconds = frameCount / video.get(cv::CAP_PROP_FPS);
    // Allows 2% plus 2 ms either way: with a shortest time of 0.52 s, playback must last at least
    // 0.98 * 0.52 - 0.002 = 0.5076 s.
    QVERIFY2(playingSeconds >= 0.98 * shortest - 0.002 && playingSeconds <= 1.02 * longest + 0.002,
             qPrintable(QStringLiteral("plays %1 s, recorded in %2 to %3 s")
                            .arg(playingSeconds)
                            .arg(shortest)
                            .arg(longest)));
}

void TestProcessingRecordings::reportsNoRecordingThatCouldNotOpen()
{
    start(64, 48);
    process(greyFrame(64, 48));
    MessageLog log;
    const QString file = folder.filePath(QStringLiteral("missing/folder/video.avi"));
    // The parent folders do not exist, so the open fails, the next frame records nothing, and the
    // stop has nothing to report.
    QVERIFY(!thread->startVideoRecording(file));
    process(greyFrame(64, 48));
    thread->stopVideoRecording();
    QCOMPARE(status->count(), 0);
    QVERIFY(!QFile::exists(file));

    // A recording without a picture size cannot open either.
    ProcessingThread noCamera(queue.get(), 0, 0);
    QSignalSpy noCameraStatus(&noCamera, &ProcessingThread::captureStatus);
    QVERIFY(!noCamera.startVideoRecording(videoFile(QStringLiteral("none.avi"))));
    noCamera.stopVideoRecording();
    QCOMPARE(noCameraStatus.count(), 0);
}

void TestProcessingRecordings::newStartReportsTheClosedRecording()
{
    start(64, 48);
    process(greyFrame(64, 48));
    const QString first = videoFile(QStringLiteral("first.avi"));
    const QString second = videoFile(QStringLiteral("second.avi"));
    QVERIFY(thread->startVideoRecording(first));
    process(greyFrame(64, 48));
    // A start while the first recording is open closes it first, so (first, 0) is reported before
    // (second, 1).
    QVERIFY(thread->startVideoRecording(second));
    process(greyFrame(64, 48));
    thread->stopVideoRecording();
    // A stop with nothing open reports nothing.
    thread->stopVideoRecording();

    QCOMPARE(status->count(), 4);
    QCOMPARE(status->at(0), (QList<QVariant>{first, 1}));
    QCOMPARE(status->at(1), (QList<QVariant>{first, 0}));
    QCOMPARE(status->at(2), (QList<QVariant>{second, 1}));
    QCOMPARE(status->at(3), (QList<QVariant>{second, 0}));
    for (const QString &file : {first, second}) {
        cv::VideoCapture video = openVideo(file);
        // Each file holds only the one frame processed while it was open.
        QCOMPARE(int(video.get(cv::CAP_PROP_FRAME_COUNT)), 1);
    }
}

void TestProcessingRecordings::reportsOfARecordingComeInOrder()
{
    start(320, 240);
    process(greyFrame(320, 240));
    const QString first = videoFile(QStringLiteral("open.avi"));
    const QString second = videoFile(QStringLiteral("filling.avi"));
    QVERIFY(thread->startVideoRecording(first));

    // The reports as emitted, from whichever thread.
    std::mutex reportsMutex;
    // Filled on whichever thread emits, so every use takes reportsMutex.
    QList<QPair<QString, int>> reports;
    const auto reported = [&](const QString &file, int state) {
        std::lock_guard<std::mutex> locker(reportsMutex);
        return reports.contains({file, state});
    };
    // Noise, so that a frame's JPEG passes the room the limit leaves.
    cv::Mat noise(240, 320, CV_8UC3);
    cv::randu(noise, 0, 256);
    // Pushes the noise frame until (second, 0) has been reported or the timeout runs out.
    const auto pushUntilStopped = [&](int timeoutMs) {
        QElapsedTimer clock;
        clock.start();
        while (!reported(second, 0) && clock.elapsed() < timeoutMs)
            queue->push(noise);
    };
    // Just past what a new recording needs to open: its first frame fills it.
    FileSizeLimit full(AviWriter::reserveBytes + 16 * 1024);
    QVERIFY(full.isActive());
    // Qt::DirectConnection runs the slot on the emitting thread, so frames are pushed while the
    // second start is still closing the first recording.
    connect(
        thread.get(), &ProcessingThread::captureStatus, this,
        [&](const QString &file, int state) {
            {
                std::lock_guard<std::mutex> locker(reportsMutex);
                reports.append({file, state});
            }
            // Frames go on while the new start is on its way.
            if (file == first && state == 0)
                pushUntilStopped(1000);
        },
        Qt::DirectConnection);
    // Closes the first recording, reporting (first, 0) while frames are pushed, then opens the
    // second, which the first noise frame fills, so it stops with (second, 0).
    QVERIFY(thread->startVideoRecording(second));
    pushUntilStopped(10000);
    QVERIFY(reported(second, 0));

    std::lock_guard<std::mutex> locker(reportsMutex);
    // (first, 1) is missing because it was emitted before the connection was made.
    const QList<QPair<QString, int>> expected{{first, 0}, {second, 1}, {second, 0}};
    QCOMPARE(reports, expected);
}

namespace {

enum class RecordingFault {
    FileSizeLimit,
    ReadOnlyFolder,
    DiskFillsWhileRecording,
    DiskFillsBeforeTheClose
};

} // namespace

void TestProcessingRecordings::recordingFaultsNameTheReason_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("reason");
    // The headers alone are larger than a kilobyte.
    QTest::newRow("opened past the file-size limit")
        << int(RecordingFault::FileSizeLimit) << "File too large";
    QTest::newRow("opened in a read-only folder")
        << int(RecordingFault::ReadOnlyFolder) << "Permission denied";
    QTest::newRow("disk fills while recording")
        << int(RecordingFault::DiskFillsWhileRecording) << "No space left on device";
    QTest::newRow("disk fills before the close")
        << int(RecordingFault::DiskFillsBeforeTheClose) << "No space left on device";
}

void TestProcessingRecordings::recordingFaultsNameTheReason()
{
    QFETCH(int, fault);
    QFETCH(QString, reason);
    if (RecordingFault(fault) == RecordingFault::ReadOnlyFolder
        && !ReadOnlyFolder::stopsThisProcess())
        QSKIP("Root writes into a read-only folder.");
    start(64, 48);
    process(greyFrame(64, 48));
    const ReportLog reports(thread.get());
    // Named after the data tag, so each row writes its own file.
    const QString file = videoFile(QString::fromLatin1(QTest::currentDataTag()) + ".avi");

    if (RecordingFault(fault) == RecordingFault::FileSizeLimit
        || RecordingFault(fault) == RecordingFault::ReadOnlyFolder) {
        QString error;
        {
            std::unique_ptr<FileSizeLimit> limit;
            std::unique_ptr<ReadOnlyFolder> readOnly;
            if (RecordingFault(fault) == RecordingFault::FileSizeLimit)
                limit = std::make_unique<FileSizeLimit>(1024);
            else
                readOnly = std::make_unique<ReadOnlyFolder>(folder.path());
            QVERIFY(!thread->startVideoRecording(file, &error));
        }
        QCOMPARE(error, reason);
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(reports.statuses().isEmpty());
        return;
    }

    QVERIFY(thread->startVideoRecording(file));
    QCOMPARE(fillDiskUnder(file), 1);
    if (RecordingFault(fault) == RecordingFault::DiskFillsWhileRecording) {
        // The next frame fails, and the recording ends by itself.
        QVERIFY(QTest::qWaitFor(
            [&] { return !process(greyFrame(64, 48)).isNull() && !reports.faults().isEmpty(); },
            10000));
    } else {
        // No frame came: closing is the first write to fail.
        thread->stopVideoRecording();
    }
    // The message names the file with native separators and holds the system's reason in
    // parentheses.
    QCOMPARE(reports.faults(),
             QStringList{QStringLiteral("The recording %1 was stopped: the file could not be "
                                        "written (%2).")
                             .arg(QDir::toNativeSeparators(file), reason)});
    // A recording stopped by a fault still reports its open and its close.
    const QList<QPair<QString, int>> reported{{file, 1}, {file, 0}};
    QCOMPARE(reports.statuses(), reported);
}

QTEST_MAIN(TestProcessingRecordings)
#include "tst_processingrecordings.moc"
