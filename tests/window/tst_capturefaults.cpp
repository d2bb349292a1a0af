/*
 * Drives the main window into captures that cannot be written, and checks what the user is told
 * and what is left on disk. Each case builds the window through the fixture, waits for frames,
 * then starts a photo or a recording while a fault is in force: a folder blocked by a file, a
 * file-size limit, a read-only folder, or a disk that fills under an open file. The messages shown
 * are read from the texts and titles a ModalCloser gathers, made before the capture, and are
 * compared word for word or by prefix. The file-size and read-only faults live in inner blocks, so
 * they end before the later checks and captures that need room again.
 */
#include "windowtestsupport.h"

#include "globelsettings.h"
#include "mainwindow.h"
#include "photoview.h"
#include "testsupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

using namespace WindowTest;

// Captures that cannot be written: a folder gone or blocked, a disk that fills, a write
// that fails, each told to the user with its reason and leaving nothing behind.
class TestCaptureFaults : public WindowFixture
{
    Q_OBJECT

private slots:
    // Each _data slot fills the rows that Qt Test runs the test of the same name with, one run per
    // row.
    void captureFolderGoneOrBlocked_data();
    void captureFolderGoneOrBlocked();
    void unusableFolderSettingIsReported();
    void fillingDiskStopsTheRecording();
    void failedSaveLeavesNothing_data();
    void failedSaveLeavesNothing();
    void failedWriteNamesTheReason_data();
    void failedWriteNamesTheReason();
    void diskFilledUnderARecordingIsNamed();
};

// Photo or video, crossed with a folder that can be made again (its parents are missing) and one
// that cannot (a plain file stands where its parent would be).
void TestCaptureFaults::captureFolderGoneOrBlocked_data()
{
    QTest::addColumn<bool>("video");
    QTest::addColumn<bool>("canBeMade");
    QTest::newRow("photo folder deleted") << false << true;
    QTest::newRow("video folder deleted") << true << true;
    QTest::newRow("photo folder cannot be made") << false << false;
    QTest::newRow("video folder cannot be made") << true << false;
}

void TestCaptureFaults::captureFolderGoneOrBlocked()
{
    QFETCH(bool, video);
    QFETCH(bool, canBeMade);
    // Root may write anywhere, so a file stands in the way of the folder.
    const QString blocker = scratch->filePath(QStringLiteral("blocked"));
    // The folder that can be made lies two levels down and neither level exists yet; the one that
    // cannot lies under the file blocker.
    const QString folder
        = canBeMade ? scratch->filePath(QStringLiteral("gone/captures")) : blocker + "/captures";
    // The blocker is written in every row; only the rows whose folder cannot be made check later
    // that it is still a file.
    QVERIFY(writeFile(blocker, QByteArray()));
    (video ? GlobelSettings::instance()->videoDirectory
           : GlobelSettings::instance()->photoDirectory)
        = folder;
    // The folder setting is changed before the window is built, so the window starts with it.
    buildWindow();
    waitForFrames();
    ModalCloser closer;

    QAction *command = action(window.get(), video ? "actionVideo" : "actionPhoto");
    // A recording into a folder that can be made runs for three new frames before it is stopped,
    // so there is data to save; in the blocked rows the action is left checked, and the window has
    // to turn it back off.
    if (video) {
        command->setChecked(true);
        if (canBeMade) {
            QVERIFY(waitForNewFrames(window.get(), 3, 30000));
            command->setChecked(false);
        }
    } else {
        command->trigger();
    }
    PhotoView *listed = list(video ? "VideolistView" : "PhotolistView");
    if (canBeMade) {
        // One entry within five seconds: its path lies inside the configured folder (the added
        // slash keeps a folder such as captures2 from matching), it is not empty, and no message
        // came.
        QTRY_COMPARE_WITH_TIMEOUT(listed->entries.size(), 1, 5000);
        QVERIFY(listed->entries.first()->filePath().startsWith(folder + QLatin1Char('/')));
        QVERIFY(QFileInfo(listed->entries.first()->filePath()).size() > 0);
        QVERIFY(closer.texts.isEmpty());
    } else {
        // For a photo the action is not checkable, so this holds trivially; for a video it shows
        // the window stopped the recording.
        QVERIFY(!command->isChecked());
        QTRY_COMPARE_WITH_TIMEOUT(closer.texts.size(), 1, 5000);
        QCOMPARE(closer.titles.first(), QStringLiteral("Capture"));
        // Only the prefix is fixed, because the reason after the colon comes from the system; the
        // full text is printed if it does not match.
        QVERIFY2(closer.texts.first().startsWith(
                     QStringLiteral("The %1 could not be saved in %2: ")
                         .arg(video ? QStringLiteral("video") : QStringLiteral("photo"), folder)),
                 qPrintable(closer.texts.first()));
        QCOMPARE(listed->entries.size(), 0);
        // The file in the way must survive; the window may not remove it to make room for the
        // folder.
        QVERIFY(QFileInfo(blocker).isFile());
    }
}

void TestCaptureFaults::unusableFolderSettingIsReported()
{
    {
        // An empty photo folder is stored; the QSettings object is scoped so that it writes back
        // before loadSettings reads.
        QSettings store(QStringLiteral("Tarquel Tech"), QStringLiteral("Settings"));
        store.setValue(QStringLiteral("Directorys/Photo"), QString());
    }
    GlobelSettings::instance()->loadSettings();
    // Cleared at once so that later loads see nothing stored; the loaded value already sits in the
    // settings instance.
    QSettings(QStringLiteral("Tarquel Tech"), QStringLiteral("Settings")).clear();
    // The fallback is the Documents location with a fixed subfolder.
    const QString fallback = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                             + QStringLiteral("/Halvenor_Photo");
    QCOMPARE(GlobelSettings::instance()->photoDirectory, fallback);

    ModalCloser closer;
    buildWindow();
    // The window reports the unusable setting when it is built, under the title Settings, and
    // names the folder it uses in its place.
    QTRY_COMPARE_WITH_TIMEOUT(closer.texts.size(), 1, 5000);
    QCOMPARE(closer.titles.first(), QStringLiteral("Settings"));
    QCOMPARE(closer.texts.first(),
             QStringLiteral("The stored photo folder \"\" cannot be used; photos go to %1.")
                 .arg(fallback));
    // Photos go to the default folder, not to the root of the file system.
    waitForFrames();
    action(window.get(), "actionPhoto")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(list("PhotolistView")->entries.size(), 1, 10000);
    QVERIFY(list("PhotolistView")->entries.first()->filePath().startsWith(fallback + '/'));
    // The photo is removed so it does not stay in the fallback folder after the case.
    QFile::remove(list("PhotolistView")->entries.first()->filePath());

    // Told once only.
    window.reset();
    // The window is built again while the same closer keeps counting, so a repeated message would
    // make the count 2 within 200 ms.
    buildWindow({});
    QVERIFY(staysFor([&] { return closer.texts.size() == 1; }, 200));
}

void TestCaptureFaults::fillingDiskStopsTheRecording()
{
    StandInCamera camera;
    // A pipeline camera, so frames come at the size the window asks for.
    camera.takesAskedSize = true;
    buildWindow({camera});
    waitForFrames();
    ModalCloser closer;
    QAction *video = action(window.get(), "actionVideo");
    PhotoView *videos = list("VideolistView");
    {
        // Room for two megabytes, as on a disk that fills up.
        FileSizeLimit nearlyFull(2 * 1024 * 1024);
        video->setChecked(true);
        // The two-megabyte limit stays in force until the recording is listed, with up to a minute
        // allowed.
        QTRY_COMPARE_WITH_TIMEOUT(videos->entries.size(), 1, 60000);
    }
    const QString avi = videos->entries.first()->filePath();
    QTRY_COMPARE_WITH_TIMEOUT(closer.texts.size(), 1, 5000);
    QCOMPARE(closer.titles.first(), QStringLiteral("Capture"));
    // This message says the disk is nearly full, not that a write failed, and the checks below
    // expect a whole file: the recording is stopped before a write fails.
    QCOMPARE(closer.texts.first(),
             QStringLiteral("The recording %1 was stopped: its disk is nearly full.").arg(avi));
    QVERIFY(!video->isChecked());
    // The icon blinks no more.
    QSignalSpy iconChanges(video, &QAction::changed);
    // The spy starts after the stop, so any changed signal in the next 1200 ms fails the check.
    QVERIFY(staysFor([&] { return iconChanges.isEmpty(); }, 1200));

    // Closed in time, with its index: it plays, and every frame it counts decodes.
    QVERIFY(readFile(avi).contains("idx1"));
    // indexedFrames is -1 unless every frame the index lists decodes, so more than five means a
    // playable file of some length.
    QVERIFY(indexedFrames(avi) > 5);
}

void TestCaptureFaults::failedSaveLeavesNothing_data()
{
    QTest::addColumn<bool>("video");
    QTest::newRow("photo") << false;
    QTest::newRow("video still") << true;
}

void TestCaptureFaults::failedSaveLeavesNothing()
{
    QFETCH(bool, video);
    buildWindow();
    waitForFrames();
    ModalCloser closer;
    // The folder in use for this row, read before the fault so the listing below checks the right
    // one.
    const QString folder = video ? GlobelSettings::instance()->videoDirectory
                                 : GlobelSettings::instance()->photoDirectory;
    {
        // As on a full disk: writing stops after a kilobyte.
        FileSizeLimit full(1024);
        if (video)
            action(window.get(), "actionVideo")->setChecked(true);
        else
            action(window.get(), "actionPhoto")->trigger();
        // A photo is written off the GUI thread: the disk stays full until it has failed.
        QTRY_COMPARE_WITH_TIMEOUT(closer.texts.size(), 1, 10000);
    }
    // Checked for both rows: after a failed video the action must be unchecked, and a photo never
    // checks it.
    QVERIFY(!action(window.get(), "actionVideo")->isChecked());
    // Hidden and system files are listed too, so no partial or temporary file may remain.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
    QCOMPARE(list(video ? "VideolistView" : "PhotolistView")->entries.size(), 0);
    QVERIFY2(closer.texts.first().startsWith(
                 QStringLiteral("The %1 could not be saved in %2: ")
                     .arg(video ? QStringLiteral("video") : QStringLiteral("photo"), folder)),
             qPrintable(closer.texts.first()));

    // With room again the next capture works.
    action(window.get(), "actionPhoto")->trigger();
    // In either row, a photo taken after the limit has ended must be listed.
    QTRY_COMPARE_WITH_TIMEOUT(list("PhotolistView")->entries.size(), 1, 10000);
}

namespace {

// Passed through the data table as int and cast back with WriteFault(fault).
enum class WriteFault { FileSizeLimit, ReadOnlyFolder, FolderBelowAFile };

} // namespace

// Six rows: each fault for a photo and for a video, with the system's error text expected after
// the colon.
void TestCaptureFaults::failedWriteNamesTheReason_data()
{
    QTest::addColumn<bool>("video");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("reason");
    for (const bool video : {false, true}) {
        const char *capture = video ? "video still" : "photo";
        QTest::addRow("%s, file-size limit", capture)
            << video << int(WriteFault::FileSizeLimit) << "File too large";
        QTest::addRow("%s, read-only folder", capture)
            << video << int(WriteFault::ReadOnlyFolder) << "Permission denied";
        QTest::addRow("%s, folder below a file", capture)
            << video << int(WriteFault::FolderBelowAFile) << "Not a directory";
    }
}

void TestCaptureFaults::failedWriteNamesTheReason()
{
    QFETCH(bool, video);
    QFETCH(int, fault);
    QFETCH(QString, reason);
    // Root is not stopped by permission bits, so this row is skipped rather than failed.
    if (WriteFault(fault) == WriteFault::ReadOnlyFolder && !ReadOnlyFolder::stopsThisProcess())
        QSKIP("Root writes into a read-only folder.");
    // A reference to the setting itself, so assigning folder below changes the folder the window
    // will use.
    QString &folder = video ? GlobelSettings::instance()->videoDirectory
                            : GlobelSettings::instance()->photoDirectory;
    // For a folder below a file, the setting points into a regular file; the other rows make the
    // folder, so only the timed fault stops the write.
    if (WriteFault(fault) == WriteFault::FolderBelowAFile) {
        QVERIFY(writeFile(scratch->filePath(QStringLiteral("file")), "in the way"));
        folder = scratch->filePath(QStringLiteral("file/captures"));
    } else {
        QVERIFY(QDir().mkpath(folder));
    }
    // Noise: a photo of many kilobytes, written in several pieces.
    StandInCamera camera;
    camera.takesAskedSize = true;
    camera.pattern = QStringLiteral("snow");
    buildWindow({camera});
    waitForFrames();
    ModalCloser closer;
    {
        // Both faults are optional and owned by the block, so whichever was made ends when the
        // block does, after the message has come.
        std::unique_ptr<FileSizeLimit> limit;
        std::unique_ptr<ReadOnlyFolder> readOnly;
        if (WriteFault(fault) == WriteFault::FileSizeLimit)
            limit = std::make_unique<FileSizeLimit>(1024);
        if (WriteFault(fault) == WriteFault::ReadOnlyFolder)
            readOnly = std::make_unique<ReadOnlyFolder>(folder);
        if (video)
            action(window.get(), "actionVideo")->setChecked(true);
        else
            action(window.get(), "actionPhoto")->trigger();
        // A photo is written off the GUI thread: the fault stays until it has failed.
        QTRY_COMPARE_WITH_TIMEOUT(closer.texts.size(), 1, 10000);
    }
    // The whole text is compared, including the reason, which is the system's error text for each
    // fault.
    QCOMPARE(closer.texts.first(),
             QStringLiteral("The %1 could not be saved in %2: %3")
                 .arg(video ? QStringLiteral("video") : QStringLiteral("photo"), folder, reason));
}

void TestCaptureFaults::diskFilledUnderARecordingIsNamed()
{
    buildWindow();
    waitForFrames();
    ModalCloser closer;
    QAction *video = action(window.get(), "actionVideo");
    video->setChecked(true);
    // The recording's file is found by listing the folder for an AVI; the retried condition
    // assigns avi each time it polls.
    const QDir folder(GlobelSettings::instance()->videoDirectory);
    QString avi;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(avi = folder.entryList({QStringLiteral("*.avi")}).value(0)).isEmpty(), 10000);
    // entryList gives bare names, and the full path is needed for fillDiskUnder and for the
    // expected message.
    avi = folder.filePath(avi);
    // The disk fills up under the recording, with no warning beforehand.
    QVERIFY(waitForNewFrames(window.get(), 3, 30000));
    QCOMPARE(fillDiskUnder(avi), 1);

    QTRY_COMPARE_WITH_TIMEOUT(closer.texts.size(), 1, 10000);
    QCOMPARE(closer.titles.first(), QStringLiteral("Capture"));
    // Unlike the nearly-full case, this text names the failed write and the system's reason for
    // it.
    QCOMPARE(closer.texts.first(),
             QStringLiteral("The recording %1 was stopped: the file could not be written (No "
                            "space left on device).")
                 .arg(avi));
    QVERIFY(!video->isChecked());
    // Even though a write failed, the stopped recording is listed, unlike a capture whose save
    // failed from the start.
    QTRY_COMPARE_WITH_TIMEOUT(list("VideolistView")->entries.size(), 1, 5000);
}

// QTEST_MAIN supplies main: it makes the application object and runs every private slot, each
// _data slot before its test.
QTEST_MAIN(TestCaptureFaults)
#include "tst_capturefaults.moc"
