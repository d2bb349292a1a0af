#include "windowtestsupport.h"

#include "capturefile.h"
#include "diagramscene.h"
#include "framelabel.h"
#include "globelsettings.h"
#include "maglineedit.h"
#include "mainwindow.h"
#include "photoresolution.h"
#include "photoview.h"
#include "previewwindow.h"
#include "recordingnote.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>
#include <QtTest>

#include <atomic>
#include <limits>
#include <memory>

using namespace WindowTest;

namespace {

// Holds every photo write up at its start, as a stalled disk would, until let go; the write
// then goes on slowly for a moment. Lets every write go when it ends.
class WriteHold
{
public:
    WriteHold()
        : state(std::make_shared<State>())
    {
        CaptureFile::setBeforeWriting([state = state] {
            if (QThread::currentThread() == QCoreApplication::instance()->thread())
                state->heldWindow = true;
            state->held.release();
            // Held on the window's own thread nothing could let it go: it goes on by itself.
            state->letGo.tryAcquire(1, 5000);
            QThread::msleep(200);
        });
    }
    ~WriteHold()
    {
        CaptureFile::setBeforeWriting(nullptr);
        state->letGo.release(1000);
    }
    WriteHold(const WriteHold &) = delete;
    WriteHold &operator=(const WriteHold &) = delete;

    bool waitUntilHeld() { return state->held.tryAcquire(1, 10000); }
    void letOneGo() { state->letGo.release(); }
    bool heldTheWindow() const { return state->heldWindow; }

private:
    // Shared with the hook, which a write may still run when the hold ends.
    struct State
    {
        QSemaphore held;
        QSemaphore letGo;
        std::atomic<bool> heldWindow{false};
    };
    std::shared_ptr<State> state;
};

} // namespace

class TestWindowCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void photoCarriesTheMagnification_data();
    void photoCarriesTheMagnification();
    void capturesNeverOverwrite_data();
    void capturesNeverOverwrite();
    void commandsNeedAPicture();
    void videoRecording();
    void captureFolderGoneOrBlocked_data();
    void captureFolderGoneOrBlocked();
    void unusableFolderSettingIsReported();
    void fillingDiskStopsTheRecording();
    void failedSaveLeavesNothing_data();
    void failedSaveLeavesNothing();
    void failedWriteNamesTheReason_data();
    void failedWriteNamesTheReason();
    void diskFilledUnderARecordingIsNamed();
    void listsComeBack();
    void photoIsWrittenWhileTheWindowRuns();
    void quickPhotosGetNamesOfTheirOwn();
    void closeWaitsForAPhotoBeingWritten();
    void previewSize_data();
    void previewSize();
    void magnificationBoxClick_data();
    void magnificationBoxClick();
    void magnificationBoxLeft_data();
    void magnificationBoxLeft();
    void magnificationAtTheLimit();
    void magnificationFromTheSettings();
    void crossing();
    void fullScreenRoundTrip();
    void hoverPreview();
    void hoverPreviewNeverBlocks();
    void hoverPreviewAtTheSizeShown_data();
    void hoverPreviewAtTheSizeShown();
    void aboutBox();
    void folderChoosers();
    void closeSavesSettingsAndEndsTheRecording_data();
    void closeSavesSettingsAndEndsTheRecording();
    void closeClosesTheOtherWindows();
    void closeClosesTheEditors_data();
    void closeClosesTheEditors();
    void closeRefusedByAnEditorKeepsEverything();
    void unattendedClose_data();
    void unattendedClose();
    void recordingsCutOffAreListedAtTheStart();
    void manualBesideTheProgram();
    void languages_data();
    void languages();

private:
    void buildWindow(const QList<StandInCamera> &cameras = {StandInCamera()});
    void waitForFrames();
    MagLineEdit *magBox() const { return window->findChild<MagLineEdit *>(); }
    PhotoView *list(const char *name) const { return child<PhotoView>(window.get(), name); }
    QStringList photoFiles() const;
    // A photo in the photo folder, listed and open in its editor.
    PreviewWindow *openListedPhoto();

    std::unique_ptr<QTemporaryDir> scratch;
    std::unique_ptr<MainWindow> window;
};

void TestWindowCommands::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tarquel"));
    QCoreApplication::setApplicationName(QStringLiteral("Halvenor"));
}

void TestWindowCommands::init()
{
    scratch = std::make_unique<QTemporaryDir>();
    QVERIFY(scratch->isValid());
    resetSettings(scratch->path());
    QDir::setCurrent(scratch->path());
}

void TestWindowCommands::cleanup()
{
    window.reset();
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    scratch.reset();
}

void TestWindowCommands::buildWindow(const QList<StandInCamera> &cameras)
{
    StandInCamera::use(scratch->filePath(QStringLiteral("devices.json")), cameras);
    window = std::make_unique<MainWindow>();
    window->show();
}

void TestWindowCommands::waitForFrames()
{
    QTRY_VERIFY_WITH_TIMEOUT(showsFrame(window.get()), 10000);
}

PreviewWindow *TestWindowCommands::openListedPhoto()
{
    const QString path = QDir(GlobelSettings::instance()->photoDirectory)
                             .filePath(QStringLiteral("250101120000000.jpg"));
    QImage photo(64, 48, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    if (!photo.save(path))
        return nullptr;
    PhotoView *photos = list("PhotolistView");
    photos->addFile(path);
    photos->openItem(photos->model()->index(photos->model()->rowCount() - 1, 0));
    return photos->openWindows.value(path);
}

QStringList TestWindowCommands::photoFiles() const
{
    return QDir(GlobelSettings::instance()->photoDirectory).entryList(QDir::Files, QDir::Name);
}

void TestWindowCommands::photoCarriesTheMagnification_data()
{
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<float>("factor");
    // The JFIF header's density, worked out from the live picture's 3780 dots per metre (96 dpi
    // under Qt Test) times the factor, plus a half, whole: the closer of whole dots per inch
    // and whole dots per centimetre.
    QTest::addColumn<QString>("density");
    QTest::newRow("None") << "None" << 0.5f << "48 dpi";
    QTest::newRow("empty") << "" << 0.5f << "48 dpi";
    QTest::newRow("0.8") << "0.8" << 0.5f << "48 dpi";
    QTest::newRow("1") << "1" << 1.0f << "96 dpi";
    QTest::newRow("2.5") << "2.5" << 2.5f << "240 dpi";
    // 19315.8 + 0.5 is 19316, 490.63 dpi or 193.16 dpcm; without the half, 19315 would be
    // held as 193 dpcm.
    QTest::newRow("5.11") << "5.11" << 5.11f << "491 dpi";
    QTest::newRow("10") << "10" << 10.0f << "378 dpcm";
    // Near and past what a JPEG's resolution holds at a screen of 96 or 100 dpi.
    QTest::newRow("655") << "655" << 655.0f << "24759 dpcm";
    QTest::newRow("682") << "682" << 682.0f << "65480 dpi";
    QTest::newRow("1664.5") << "1664.5" << 1664.5f << "";
    QTest::newRow("1e9") << "1e9" << 1e9f << "";
    QTest::newRow("inf") << "inf" << std::numeric_limits<float>::infinity() << "";
}

void TestWindowCommands::photoCarriesTheMagnification()
{
    QFETCH(QString, boxText);
    QFETCH(float, factor);
    QFETCH(QString, density);
    buildWindow();
    waitForFrames();
    magBox()->setText(boxText);

    // The live picture has the display's resolution, whatever that is here.
    const QImage live = shownFrame(window.get());
    const int expectedX = static_cast<int>(live.dotsPerMeterX() * double(factor) + 0.5);
    const int expectedY = static_cast<int>(live.dotsPerMeterY() * double(factor) + 0.5);

    // Past what a JPEG holds no photo is taken, and the user is told why.
    if (!PhotoResolution::holds(live.dotsPerMeterX() * double(factor) + 0.5)) {
        ModalCloser closer;
        action(window.get(), "actionPhoto")->trigger();
        QVERIFY(photoFiles().isEmpty());
        QCOMPARE(closer.texts.size(), 1);
        QVERIFY2(closer.texts.first().contains(QLatin1String("more than a photo can hold")),
                 qPrintable(closer.texts.first()));
        QVERIFY(list("PhotolistView")->entries.isEmpty());
        return;
    }
    action(window.get(), "actionPhoto")->trigger();
    PhotoView *photos = list("PhotolistView");
    QTRY_COMPARE_WITH_TIMEOUT(photos->entries.size(), 1, 10000);
    const QStringList files = photoFiles();
    QCOMPARE(files.size(), 1);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{15}\\.jpg$")).match(files.first()).hasMatch(),
             qPrintable(files.first()));
    const QString path
        = GlobelSettings::instance()->photoDirectory + QLatin1Char('/') + files.first();
    const QImage photo(path);
    QCOMPARE(photo.size(), live.size());
    QCOMPARE(QPoint(photo.dotsPerMeterX(), photo.dotsPerMeterY()),
             jpegResolutionRoundTrip(expectedX, expectedY));
    // Kept to the file's precision, never wrapped into another magnification.
    if (live.dotsPerMeterX() == 3780) {
        const QByteArray bytes = readFile(path);
        QCOMPARE(bytes.mid(6, 5), QByteArray("JFIF\0", 5));
        const int value = (uchar(bytes.at(14)) << 8) | uchar(bytes.at(15));
        QCOMPARE(QStringLiteral("%1 %2").arg(value).arg(bytes.at(13) == 1 ? "dpi" : "dpcm"),
                 density);
    }

    QCOMPARE(photos->entries.first()->filePath(), path);
}

void TestWindowCommands::commandsNeedAPicture()
{
    buildWindow({});
    QVERIFY(QMetaObject::invokeMethod(window.get(), "doCapturePhoto"));
    QVERIFY(QMetaObject::invokeMethod(window.get(), "doCaptureVideo", Q_ARG(bool, true)));
    QVERIFY(QMetaObject::invokeMethod(window.get(), "doPreviewSize",
                                      Q_ARG(QAction *, action(window.get(), "action320_240"))));
    QVERIFY(photoFiles().isEmpty());
    QVERIFY(QDir(GlobelSettings::instance()->videoDirectory).isEmpty());
    QCOMPARE(list("PhotolistView")->entries.size(), 0);
    QCOMPARE(GlobelSettings::instance()->videoSize, QSize(640, 480));
}

void TestWindowCommands::capturesNeverOverwrite_data()
{
    QTest::addColumn<bool>("video");
    QTest::addColumn<bool>("links");
    QTest::newRow("photo over files") << false << false;
    QTest::newRow("video over files") << true << false;
    // Links that lead out of the folder to nothing yet.
    QTest::newRow("photo through links") << false << true;
    QTest::newRow("video through links") << true << true;
}

void TestWindowCommands::capturesNeverOverwrite()
{
    QFETCH(bool, video);
    QFETCH(bool, links);
    buildWindow();
    waitForFrames();
    const QString folder = video ? GlobelSettings::instance()->videoDirectory
                                 : GlobelSettings::instance()->photoDirectory;
    const QString outside = scratch->filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(outside));

    // Names already taken for every millisecond of the next seconds, as a
    // burst of captures would leave them: the capture must take a free name.
    const QDateTime now = QDateTime::currentDateTime();
    QStringList taken;
    for (int ms = 0; ms < 3000; ++ms) {
        // A video needs both its still and its AVI name free.
        const QString name = now.addMSecs(ms).toString(QStringLiteral("yyMMddhhmmsszzz"))
                             + (video && ms % 2 ? QStringLiteral(".avi") : QStringLiteral(".jpg"));
        const QString path = folder + QLatin1Char('/') + name;
        if (links) {
            QVERIFY(QFile::link(outside + QLatin1Char('/') + name, path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("earlier capture");
        }
        taken.append(path);
    }

    if (video) {
        QAction *videoAction = action(window.get(), "actionVideo");
        videoAction->setChecked(true);
        QVERIFY(waitForNewFrames(window.get(), 3, 30000));
        videoAction->setChecked(false);
        QTRY_COMPARE_WITH_TIMEOUT(list("VideolistView")->entries.size(), 1, 5000);
    } else {
        action(window.get(), "actionPhoto")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(list("PhotolistView")->entries.size(), 1, 10000);
    }

    for (const QString &path : qAsConst(taken)) {
        if (links) {
            QVERIFY(QFileInfo(path).isSymLink());
            continue;
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("earlier capture"));
    }
    QCOMPARE(QDir(outside).entryList(QDir::Files | QDir::Hidden), QStringList());
    const PhotoView *listed = list(video ? "VideolistView" : "PhotolistView");
    const QString captured = listed->entries.first()->filePath();
    QVERIFY(!taken.contains(captured));
    QVERIFY(!QFileInfo(captured).isSymLink());
    QVERIFY(QFileInfo(captured).size() > 0);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::System).size(),
             taken.size() + (video ? 2 : 1));
}

void TestWindowCommands::videoRecording()
{
    StandInCamera camera;
    camera.takesAskedSize = true;
    buildWindow({camera});
    waitForFrames();
    QAction *video = action(window.get(), "actionVideo");

    // Off while nothing records does nothing.
    video->setChecked(false);
    QVERIFY(QDir(GlobelSettings::instance()->videoDirectory).isEmpty());

    QSignalSpy iconChanges(video, &QAction::changed);
    video->setChecked(true);
    // The icon blinks every 500 ms while the recording is open.
    QTRY_VERIFY_WITH_TIMEOUT(iconChanges.count() >= 3, 3000);
    // Every frame shown from here on was written too; on a busy machine the
    // idle-priority capture thread may deliver only a few in that time.
    QVERIFY(waitForNewFrames(window.get(), 10, 30000));
    video->setChecked(false);
    PhotoView *videos = list("VideolistView");
    QTRY_COMPARE_WITH_TIMEOUT(videos->entries.size(), 1, 3000);
    // It blinks no more: no change in more than two blinks' time.
    const int changesAfterStop = iconChanges.count();
    QVERIFY(staysFor([&] { return iconChanges.count() == changesAfterStop; }, 1200));

    const QString avi = videos->entries.first()->filePath();
    QVERIFY(avi.endsWith(QStringLiteral(".avi")));
    const QString still = avi.left(avi.size() - 3) + QStringLiteral("jpg");
    QVERIFY(QFile::exists(still));
    QCOMPARE(QImage(still).size(), QSize(640, 480));
    QVERIFY(countFrames(avi, cv::CAP_FFMPEG) > 5);
    QCOMPARE(QDir(GlobelSettings::instance()->videoDirectory).entryList(QDir::Files).size(), 2);
}

void TestWindowCommands::captureFolderGoneOrBlocked_data()
{
    QTest::addColumn<bool>("video");
    QTest::addColumn<bool>("canBeMade");
    QTest::newRow("photo folder deleted") << false << true;
    QTest::newRow("video folder deleted") << true << true;
    QTest::newRow("photo folder cannot be made") << false << false;
    QTest::newRow("video folder cannot be made") << true << false;
}

void TestWindowCommands::captureFolderGoneOrBlocked()
{
    QFETCH(bool, video);
    QFETCH(bool, canBeMade);
    // Root may write anywhere, so a file stands in the way of the folder.
    const QString blocker = scratch->filePath(QStringLiteral("blocked"));
    const QString folder
        = canBeMade ? scratch->filePath(QStringLiteral("gone/captures")) : blocker + "/captures";
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    (video ? GlobelSettings::instance()->videoDirectory
           : GlobelSettings::instance()->photoDirectory)
        = folder;
    buildWindow();
    waitForFrames();
    ModalCloser closer;

    QAction *command = action(window.get(), video ? "actionVideo" : "actionPhoto");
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
        QTRY_COMPARE_WITH_TIMEOUT(listed->entries.size(), 1, 5000);
        QVERIFY(listed->entries.first()->filePath().startsWith(folder + QLatin1Char('/')));
        QVERIFY(QFileInfo(listed->entries.first()->filePath()).size() > 0);
        QVERIFY(closer.texts.isEmpty());
    } else {
        QVERIFY(!command->isChecked());
        QTRY_COMPARE_WITH_TIMEOUT(closer.texts.size(), 1, 5000);
        QCOMPARE(closer.titles.first(), QStringLiteral("Capture"));
        QVERIFY2(closer.texts.first().startsWith(
                     QStringLiteral("The %1 could not be saved in %2: ")
                         .arg(video ? QStringLiteral("video") : QStringLiteral("photo"), folder)),
                 qPrintable(closer.texts.first()));
        QCOMPARE(listed->entries.size(), 0);
        QVERIFY(QFileInfo(blocker).isFile());
    }
}

void TestWindowCommands::unusableFolderSettingIsReported()
{
    {
        QSettings store(QStringLiteral("Tarquel Tech"), QStringLiteral("Settings"));
        store.setValue(QStringLiteral("Directorys/Photo"), QString());
    }
    GlobelSettings::instance()->loadSettings();
    QSettings(QStringLiteral("Tarquel Tech"), QStringLiteral("Settings")).clear();
    const QString fallback = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                             + QStringLiteral("/Halvenor_Photo");
    QCOMPARE(GlobelSettings::instance()->photoDirectory, fallback);

    ModalCloser closer;
    buildWindow();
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
    QFile::remove(list("PhotolistView")->entries.first()->filePath());

    // Told once only.
    window.reset();
    buildWindow({});
    QVERIFY(staysFor([&] { return closer.texts.size() == 1; }, 200));
}

void TestWindowCommands::fillingDiskStopsTheRecording()
{
    StandInCamera camera;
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
        QTRY_COMPARE_WITH_TIMEOUT(videos->entries.size(), 1, 60000);
    }
    const QString avi = videos->entries.first()->filePath();
    QTRY_COMPARE_WITH_TIMEOUT(closer.texts.size(), 1, 5000);
    QCOMPARE(closer.titles.first(), QStringLiteral("Capture"));
    QCOMPARE(closer.texts.first(),
             QStringLiteral("The recording %1 was stopped: its disk is nearly full.").arg(avi));
    QVERIFY(!video->isChecked());
    // The icon blinks no more.
    QSignalSpy iconChanges(video, &QAction::changed);
    QVERIFY(staysFor([&] { return iconChanges.isEmpty(); }, 1200));

    // Closed in time, with its index: it plays, and every frame it counts decodes.
    QVERIFY(readFile(avi).contains("idx1"));
    QVERIFY(indexedFrames(avi) > 5);
}

void TestWindowCommands::failedSaveLeavesNothing_data()
{
    QTest::addColumn<bool>("video");
    QTest::newRow("photo") << false;
    QTest::newRow("video still") << true;
}

void TestWindowCommands::failedSaveLeavesNothing()
{
    QFETCH(bool, video);
    buildWindow();
    waitForFrames();
    ModalCloser closer;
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
    QVERIFY(!action(window.get(), "actionVideo")->isChecked());
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
    QCOMPARE(list(video ? "VideolistView" : "PhotolistView")->entries.size(), 0);
    QVERIFY2(closer.texts.first().startsWith(
                 QStringLiteral("The %1 could not be saved in %2: ")
                     .arg(video ? QStringLiteral("video") : QStringLiteral("photo"), folder)),
             qPrintable(closer.texts.first()));

    // With room again the next capture works.
    action(window.get(), "actionPhoto")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(list("PhotolistView")->entries.size(), 1, 10000);
}

namespace {

enum class WriteFault { FileSizeLimit, ReadOnlyFolder, FolderBelowAFile };

} // namespace

void TestWindowCommands::failedWriteNamesTheReason_data()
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

void TestWindowCommands::failedWriteNamesTheReason()
{
    QFETCH(bool, video);
    QFETCH(int, fault);
    QFETCH(QString, reason);
    if (WriteFault(fault) == WriteFault::ReadOnlyFolder && !ReadOnlyFolder::stopsThisProcess())
        QSKIP("Root writes into a read-only folder.");
    QString &folder = video ? GlobelSettings::instance()->videoDirectory
                            : GlobelSettings::instance()->photoDirectory;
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
    QCOMPARE(closer.texts.first(),
             QStringLiteral("The %1 could not be saved in %2: %3")
                 .arg(video ? QStringLiteral("video") : QStringLiteral("photo"), folder, reason));
}

void TestWindowCommands::diskFilledUnderARecordingIsNamed()
{
    buildWindow();
    waitForFrames();
    ModalCloser closer;
    QAction *video = action(window.get(), "actionVideo");
    video->setChecked(true);
    const QDir folder(GlobelSettings::instance()->videoDirectory);
    QString avi;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(avi = folder.entryList({QStringLiteral("*.avi")}).value(0)).isEmpty(), 10000);
    avi = folder.filePath(avi);
    // The disk fills up under the recording, with no warning beforehand.
    QVERIFY(waitForNewFrames(window.get(), 3, 30000));
    QCOMPARE(fillDiskUnder(avi), 1);

    QTRY_COMPARE_WITH_TIMEOUT(closer.texts.size(), 1, 10000);
    QCOMPARE(closer.titles.first(), QStringLiteral("Capture"));
    QCOMPARE(closer.texts.first(),
             QStringLiteral("The recording %1 was stopped: the file could not be written (No "
                            "space left on device).")
                 .arg(avi));
    QVERIFY(!video->isChecked());
    QTRY_COMPARE_WITH_TIMEOUT(list("VideolistView")->entries.size(), 1, 5000);
}

void TestWindowCommands::listsComeBack()
{
    buildWindow();
    waitForFrames();
    action(window.get(), "actionPhoto")->trigger();
    action(window.get(), "actionPhoto")->trigger();
    // Closed at once: the photos still being written are waited for, and listed.
    window->close();
    QCOMPARE(list("PhotolistView")->entries.size(), 2);
    QStringList before;
    for (const PhotoListEntry *entry : list("PhotolistView")->entries) {
        QVERIFY(QFileInfo(entry->filePath()).size() > 0);
        before << entry->filePath();
    }
    QVERIFY(before.first() != before.last());
    window.reset();

    buildWindow({});
    QStringList after;
    for (const PhotoListEntry *entry : list("PhotolistView")->entries)
        after << entry->filePath();
    QCOMPARE(after, before);
    QCOMPARE(list("VideolistView")->entries.size(), 0);
}

void TestWindowCommands::photoIsWrittenWhileTheWindowRuns()
{
    buildWindow();
    waitForFrames();
    PhotoView *photos = list("PhotolistView");
    WriteHold hold;
    action(window.get(), "actionPhoto")->trigger();
    QVERIFY(hold.waitUntilHeld());
    QVERIFY(!hold.heldTheWindow());

    // While the disk holds the photo up the live view goes on, and nothing is listed yet.
    QVERIFY(waitForNewFrames(window.get(), 3, 10000));
    QCOMPARE(photos->entries.size(), 0);
    QVERIFY(photoFiles().isEmpty());

    // Listed, with its thumbnail, once it is on disk.
    hold.letOneGo();
    QTRY_COMPARE_WITH_TIMEOUT(photos->entries.size(), 1, 10000);
    const QString path = photos->entries.first()->filePath();
    QCOMPARE(QStringList(QFileInfo(path).fileName()), photoFiles());
    QCOMPARE(QImage(path).size(), shownFrame(window.get()).size());
    QTRY_VERIFY_WITH_TIMEOUT(!photos->thumbnail(0).isNull(), 10000);
}

void TestWindowCommands::quickPhotosGetNamesOfTheirOwn()
{
    buildWindow();
    waitForFrames();
    PhotoView *photos = list("PhotolistView");
    WriteHold hold;
    // The second is taken while the first is still being written, mostly in the same
    // millisecond.
    action(window.get(), "actionPhoto")->trigger();
    action(window.get(), "actionPhoto")->trigger();
    QVERIFY(hold.waitUntilHeld());
    hold.letOneGo();
    QVERIFY(hold.waitUntilHeld());
    hold.letOneGo();

    QTRY_COMPARE_WITH_TIMEOUT(photos->entries.size(), 2, 10000);
    const QString first = photos->entries.at(0)->filePath();
    const QString second = photos->entries.at(1)->filePath();
    // In the order taken, each in a file of its own.
    QVERIFY2(first < second, qPrintable(first + QLatin1Char(' ') + second));
    QCOMPARE(photoFiles(),
             QStringList({QFileInfo(first).fileName(), QFileInfo(second).fileName()}));
    QVERIFY(!QImage(first).isNull());
    QVERIFY(!QImage(second).isNull());
}

void TestWindowCommands::closeWaitsForAPhotoBeingWritten()
{
    buildWindow();
    waitForFrames();
    {
        WriteHold hold;
        action(window.get(), "actionPhoto")->trigger();
        QVERIFY(hold.waitUntilHeld());
        // The disk answers slowly from now on; the close must not leave the photo behind.
        hold.letOneGo();
        window->close();
    }
    const QStringList files = photoFiles();
    QCOMPARE(files.size(), 1);
    const QString path
        = GlobelSettings::instance()->photoDirectory + QLatin1Char('/') + files.first();
    QVERIFY(!QImage(path).isNull());
    QCOMPARE(QDir(GlobelSettings::instance()->photoDirectory)
                 .entryList(QDir::Files | QDir::Hidden | QDir::System),
             files);
    window.reset();

    // In the saved list too.
    buildWindow({});
    QCOMPARE(list("PhotolistView")->entries.size(), 1);
    QCOMPARE(list("PhotolistView")->entries.first()->filePath(), path);
}

void TestWindowCommands::previewSize_data()
{
    QTest::addColumn<bool>("takesAskedSize");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QSize>("taken");
    QTest::addColumn<QString>("checkedEntry");
    QTest::newRow("takes 320x240") << true << "action320_240" << QSize(320, 240) << "action320_240";
    QTest::newRow("takes 720x480") << true << "action720_480" << QSize(720, 480) << "action720_480";
    QTest::newRow("keeps 320x240")
        << false << "action640_480" << QSize(320, 240) << "action320_240";
}

void TestWindowCommands::previewSize()
{
    QFETCH(bool, takesAskedSize);
    QFETCH(QString, chosen);
    QFETCH(QSize, taken);
    QFETCH(QString, checkedEntry);
    StandInCamera camera;
    camera.takesAskedSize = takesAskedSize;
    buildWindow({camera});
    waitForFrames();

    bool reported = false;
    {
        MessageLog log;
        action(window.get(), qPrintable(chosen))->trigger();
        reported = log.messages().filter(QStringLiteral("new width&height = ")).size() == 1;
    }

    const QString sizeText = QStringLiteral("%1*%2").arg(taken.width()).arg(taken.height());
    QCOMPARE(reported, !takesAskedSize);
    QCOMPARE(GlobelSettings::instance()->videoSize, taken);
    QCOMPARE(statusLabel(window.get())->text(), sizeText);
    QVERIFY(action(window.get(), qPrintable(checkedEntry))->isChecked());
    QTRY_COMPARE_WITH_TIMEOUT(shownFrame(window.get()).size(), taken, 5000);
}

void TestWindowCommands::magnificationBoxClick_data()
{
    QTest::addColumn<float>("stored");
    QTest::addColumn<QString>("boxBefore");
    QTest::addColumn<int>("boxesShown");
    QTest::addColumn<QString>("boxAfter");
    QTest::newRow("stored 3") << 3.0f << "None" << 1 << "3.00";
    QTest::newRow("nothing stored") << 0.0f << "None" << 2 << "";
    QTest::newRow("number in the box") << 3.0f << "2.50" << 0 << "2.50";
}

void TestWindowCommands::magnificationBoxClick()
{
    QFETCH(float, stored);
    QFETCH(QString, boxBefore);
    QFETCH(int, boxesShown);
    QFETCH(QString, boxAfter);
    GlobelSettings::instance()->systemMagnification = stored;
    buildWindow({});
    magBox()->setText(boxBefore);

    ModalCloser closer;
    QTest::mouseClick(magBox(), Qt::LeftButton);
    QCOMPARE(closer.texts.size(), boxesShown);
    for (const QString &title : closer.titles)
        QCOMPARE(title, QStringLiteral("Magnification"));
    if (boxesShown > 0)
        QCOMPARE(closer.texts.first(),
                 QStringLiteral("To do measurement, please execute\ncalibration firstly, or "
                                "confirm\nthat the current display magnification is suitable\n"
                                "for pictures to be taken!"));
    if (boxesShown > 1)
        QCOMPARE(closer.texts.at(1), QStringLiteral("No history magnification detected,\nplease "
                                                    "execute calibration firstly!"));
    QCOMPARE(magBox()->text(), boxAfter);
    QCOMPARE(GlobelSettings::instance()->systemMagnification, stored);
}

void TestWindowCommands::magnificationBoxLeft_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("boxAfter");
    QTest::addColumn<float>("storedAfter");
    QTest::newRow("12.5") << "12.5"
                          << "12.50" << 12.5f;
    QTest::newRow("1") << "1"
                       << "1.00" << 1.0f;
    QTest::newRow("abc") << "abc"
                         << "None" << 2.0f;
    QTest::newRow("0.5") << "0.5"
                         << "None" << 2.0f;
    QTest::newRow("inf") << "inf"
                         << "None" << 2.0f;
    QTest::newRow("600") << "600"
                         << "600.00" << 600.0f;
    // More than a photo's resolution can hold: refused with a message.
    QTest::newRow("1000") << "1000"
                          << "None" << 2.0f;
    QTest::newRow("10000") << "10000"
                           << "None" << 2.0f;
    QTest::newRow("empty") << ""
                           << "" << 2.0f;
    QTest::newRow("None") << "None"
                          << "None" << 2.0f;
}

void TestWindowCommands::magnificationBoxLeft()
{
    QFETCH(QString, typed);
    QFETCH(QString, boxAfter);
    QFETCH(float, storedAfter);
    GlobelSettings::instance()->systemMagnification = 2.0f;
    buildWindow({});
    QSignalSpy changed(GlobelSettings::instance(), &GlobelSettings::MagnificationChanged);
    magBox()->setText(typed);
    ModalCloser closer;
    emit magBox()->focussed(false);
    QCOMPARE(magBox()->text(), boxAfter);
    QCOMPARE(GlobelSettings::instance()->systemMagnification, storedAfter);
    QCOMPARE(changed.count(), storedAfter != 2.0f ? 1 : 0);
    const bool tooHigh = typed == QLatin1String("1000") || typed == QLatin1String("10000");
    QCOMPARE(closer.texts.size(), tooHigh ? 1 : 0);
    if (tooHigh)
        QVERIFY(closer.texts.first().contains(QLatin1String("more than a photo can hold")));
}

void TestWindowCommands::magnificationAtTheLimit()
{
    buildWindow();
    waitForFrames();
    ModalCloser closer;
    magBox()->setText(QStringLiteral("1e9"));
    emit magBox()->focussed(false);
    QCOMPARE(closer.texts.size(), 1);
    const QString offered = QRegularExpression(QStringLiteral("the highest is (\\d+\\.\\d\\d)\\.$"))
                                .match(closer.texts.at(0))
                                .captured(1);
    QVERIFY2(!offered.isEmpty(), qPrintable(closer.texts.at(0)));

    // The highest value offered is taken, and its photo keeps it.
    magBox()->setText(offered);
    emit magBox()->focussed(false);
    QCOMPARE(closer.texts.size(), 1);
    QCOMPARE(GlobelSettings::instance()->systemMagnification, offered.toFloat());
    QCOMPARE(magBox()->text(), offered);
    const QImage live = shownFrame(window.get());
    action(window.get(), "actionPhoto")->trigger();
    PhotoView *photos = list("PhotolistView");
    QTRY_COMPARE_WITH_TIMEOUT(photos->entries.size(), 1, 10000);
    QCOMPARE(closer.texts.size(), 1);
    const QImage photo(photos->entries.first()->filePath());
    const double written = live.dotsPerMeterX() * double(offered.toFloat());
    QVERIFY2(
        qAbs(photo.dotsPerMeterX() - written) <= 100,
        qPrintable(
            QStringLiteral("%1 read back, %2 written").arg(photo.dotsPerMeterX()).arg(written)));

    // A hundredth more is refused.
    magBox()->setText(QString::number(offered.toDouble() + 0.01, 'f', 2));
    emit magBox()->focussed(false);
    QCOMPARE(closer.texts.size(), 2);
    QVERIFY(closer.texts.at(1).endsWith(QStringLiteral("the highest is %1.").arg(offered)));
    QCOMPARE(magBox()->text(), QStringLiteral("None"));
    QCOMPARE(GlobelSettings::instance()->systemMagnification, offered.toFloat());
}

void TestWindowCommands::magnificationFromTheSettings()
{
    GlobelSettings::instance()->systemMagnification = 3.0f;
    buildWindow({});
    QCOMPARE(magBox()->text(), QStringLiteral("None"));
    GlobelSettings::instance()->setSystemMagnification(4.0f);
    QCOMPARE(magBox()->text(), QStringLiteral("4.00"));
    GlobelSettings::instance()->setSystemMagnification(0.5f);
    QCOMPARE(magBox()->text(), QStringLiteral("None"));
}

void TestWindowCommands::crossing()
{
    GlobelSettings::instance()->showCrossing = false;
    buildWindow({});
    auto *view = child<FrameLabel>(window.get(), "frameLabel");
    QVERIFY(action(window.get(), "actionOff_2")->isChecked());
    QVERIFY(!action(window.get(), "actionDisplay_crossing")->isChecked());
    QVERIFY(!view->showCrossing);

    action(window.get(), "actionDisplay_crossing")->trigger();
    QVERIFY(view->showCrossing);
    QVERIFY(GlobelSettings::instance()->showCrossing);
    QVERIFY(!action(window.get(), "actionOff_2")->isChecked());
    action(window.get(), "actionOff_2")->trigger();
    QVERIFY(!view->showCrossing);
    QVERIFY(!GlobelSettings::instance()->showCrossing);
}

void TestWindowCommands::fullScreenRoundTrip()
{
    buildWindow();
    waitForFrames();
    auto *view = child<FrameLabel>(window.get(), "frameLabel");
    auto *row = child<QHBoxLayout>(window.get(), "horizontalLayout");
    QAction *fullScreen = action(window.get(), "actionFullscreen_mode");

    // Escape in the window does nothing.
    emit view->onExitFullScreen();
    QVERIFY(!fullScreen->isChecked());

    emit view->onMouseDoubleClickE();
    QVERIFY(fullScreen->isChecked());
    QVERIFY(!view->parentWidget());
    QVERIFY(view->isFullScreen());

    emit view->onExitFullScreen();
    QVERIFY(!fullScreen->isChecked());
    QCOMPARE(view->parentWidget(), child<QWidget>(window.get(), "centralWidget"));
    QCOMPARE(row->indexOf(view), 0);
    QCOMPARE(row->indexOf(child<QTabWidget>(window.get(), "tabWidget")), 1);
    QCOMPARE(view->minimumSize(), QSize(640, 480));
    QCOMPARE(view->sizePolicy().horizontalStretch(), 50);
    QTRY_VERIFY(view->isVisible());

    // Twice more by double clicks: in and out again.
    emit view->onMouseDoubleClickE();
    QVERIFY(!view->parentWidget());
    emit view->onMouseDoubleClickE();
    QVERIFY(view->parentWidget());
    QCOMPARE(row->indexOf(view), 0);

    // A window that goes while its live view is full screen takes the view along.
    const QPointer<FrameLabel> fullScreenView(view);
    emit view->onMouseDoubleClickE();
    QVERIFY(!view->parentWidget());
    window.reset();
    QVERIFY(fullScreenView.isNull());
}

void TestWindowCommands::hoverPreview()
{
    buildWindow({});
    auto *view = child<FrameLabel>(window.get(), "frameLabel");
    auto *preview = child<QLabel>(window.get(), "PreviewLabel");
    PhotoView *photos = list("PhotolistView");
    const QString picture = scratch->filePath(QStringLiteral("hovered.png"));
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(picture));

    emit photos->mouseInItem(scratch->filePath(QStringLiteral("missing.png")));
    QVERIFY(!preview->isVisible());

    emit photos->mouseInItem(picture);
    QVERIFY(preview->isVisible());
    QCOMPARE(preview->parentWidget(), view);
    QCOMPARE(preview->geometry(), QRect(QPoint(0, 0), view->size()));
    // The picture is read off the GUI thread and shows when it is ready.
    QTRY_COMPARE_WITH_TIMEOUT(preview->toolTip(), QStringLiteral("200*150"), 10000);
    QCOMPARE(statusLabel(window.get())->text(), QStringLiteral("200*150"));
    QCOMPARE(preview->pixmap(Qt::ReturnByValue).size(), QSize(200, 150));

    // The same item again does not read the file again.
    QImage other(50, 40, QImage::Format_RGB32);
    other.fill(Qt::red);
    QVERIFY(other.save(picture));
    emit photos->mouseInItem(picture);
    QVERIFY(staysFor([&] { return preview->toolTip() == QStringLiteral("200*150"); }, 100));

    emit photos->mouseOutItem();
    QVERIFY(!preview->isVisible());
    QCOMPARE(preview->parentWidget(), window.get());
    QCOMPARE(statusLabel(window.get())->text(), QStringLiteral("640*480"));
    QVERIFY(action(window.get(), "action640_480")->isChecked());

    // Once left, the item is read afresh.
    emit photos->mouseInItem(picture);
    QTRY_COMPARE_WITH_TIMEOUT(preview->toolTip(), QStringLiteral("50*40"), 10000);
}

void TestWindowCommands::hoverPreviewNeverBlocks()
{
    buildWindow({});
    auto *preview = child<QLabel>(window.get(), "PreviewLabel");
    const StalledPipe pipe(scratch->filePath(QStringLiteral("listed pipe.jpg")));
    emit list("PhotolistView")->mouseInItem(pipe.path());
    QVERIFY(preview->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(preview->toolTip(), QStringLiteral("0*0"), 10000);
    QCOMPARE(statusLabel(window.get())->text(), QStringLiteral("0*0"));
    QVERIFY(preview->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(pipe.blockedReaders(), 0);
}

void TestWindowCommands::hoverPreviewAtTheSizeShown_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QSize>("claimed");
    QTest::addColumn<bool>("refused");
    QTest::newRow("larger than the view") << "large.jpg" << QSize(2592, 1944) << false;
    // A file of a few kilobytes whose header claims 900 million pixels.
    QTest::newRow("claims 30000x30000") << "large.jpg" << QSize(30000, 30000) << true;
    // Placeholders in the name are the name's own.
    QTest::newRow("name with placeholders") << "pct%2 %1.jpg" << QSize(8193, 8193) << true;
    QTest::newRow("long name") << QString(120, QLatin1Char('n')) + QStringLiteral(".jpg")
                               << QSize(30000, 30000) << true;
}

void TestWindowCommands::hoverPreviewAtTheSizeShown()
{
    QFETCH(QString, fileName);
    QFETCH(QSize, claimed);
    QFETCH(bool, refused);
    buildWindow({});
    auto *view = child<FrameLabel>(window.get(), "frameLabel");
    auto *preview = child<QLabel>(window.get(), "PreviewLabel");
    const QString picture = scratch->filePath(fileName);
    if (refused) {
        QVERIFY(writeFile(picture, jpegClaiming(claimed)));
    } else {
        QImage image(claimed, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(picture));
    }

    emit list("PhotolistView")->mouseInItem(picture);
    const QString size = QStringLiteral("%1*%2").arg(QString::number(claimed.width()),
                                                     QString::number(claimed.height()));
    QTRY_COMPARE_WITH_TIMEOUT(preview->toolTip(), size, 10000);
    QCOMPARE(statusLabel(window.get())->text(), size);
    const QSize shown = preview->pixmap(Qt::ReturnByValue).size();
    if (!refused) {
        QVERIFY(preview->text().isEmpty());
        QCOMPARE(shown, claimed.scaled(view->size(), Qt::KeepAspectRatio));
        return;
    }
    QVERIFY(shown.isEmpty());
    if (fileName.size() < 40)
        QCOMPARE(preview->text(),
                 QStringLiteral("%1 is too large to show: %2 pixels.").arg(fileName, size));
    else
        QVERIFY2(preview->text().endsWith(
                     QStringLiteral(".jpg is too large to show: %1 pixels.").arg(size)),
                 qPrintable(preview->text()));
    // Light on the view's dark ground whatever the live picture, and wrapped inside the view.
    const QRect needed = preview->fontMetrics().boundingRect(
        preview->rect(), Qt::AlignCenter | Qt::TextWordWrap, preview->text());
    QVERIFY2(preview->rect().contains(needed),
             qPrintable(QStringLiteral("%1 in %2").arg(needed.width()).arg(preview->width())));
    const QImage drawn = view->grab().toImage();
    QCOMPARE(drawn.pixelColor(2, 2), QColor(Qt::darkGray));
    int light = 0;
    for (int y = needed.top(); y <= needed.bottom(); ++y) {
        for (int x = needed.left(); x <= needed.right(); ++x)
            light += drawn.pixelColor(x, y).lightness() > 200 ? 1 : 0;
    }
    QVERIFY2(light > 100, qPrintable(QString::number(light)));
}

void TestWindowCommands::aboutBox()
{
    buildWindow({});
    ModalCloser closer;
    action(window.get(), "actionAbout_us")->trigger();
    QCOMPARE(closer.titles, QStringList(QStringLiteral("About us...")));
    QCOMPARE(closer.texts, QStringList(QStringLiteral("Halvenor\nVersion 2.1\n")));
}

void TestWindowCommands::folderChoosers()
{
    buildWindow({});
    GlobelSettings *settings = GlobelSettings::instance();
    const QString before = settings->photoDirectory;
    {
        ModalCloser cancelling;
        action(window.get(), "actionPhotos_Directory")->trigger();
    }
    QCOMPARE(settings->photoDirectory, before);

    const QString chosen = scratch->filePath(QStringLiteral("chosen"));
    QVERIFY(QDir().mkpath(chosen));
    QTimer::singleShot(100, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Video"));
        dialog->setDirectory(chosen);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    action(window.get(), "actionVideos_Directory")->trigger();
    QCOMPARE(QDir(settings->videoDirectory).canonicalPath(), QDir(chosen).canonicalPath());
}

void TestWindowCommands::closeSavesSettingsAndEndsTheRecording_data()
{
    QTest::addColumn<bool>("byTimer");
    QTest::newRow("Video command") << false;
    QTest::newRow("timed capture") << true;
}

void TestWindowCommands::closeSavesSettingsAndEndsTheRecording()
{
    QFETCH(bool, byTimer);
    buildWindow();
    waitForFrames();
    GlobelSettings::instance()->showCrossing = false;
    // The timed capture starts its recordings through the slot itself, so
    // the Video entry stays unchecked.
    if (byTimer)
        QVERIFY(QMetaObject::invokeMethod(window.get(), "doCaptureVideo", Q_ARG(bool, true)));
    else
        action(window.get(), "actionVideo")->setChecked(true);
    QVERIFY(waitForNewFrames(window.get(), 10, 30000));
    window->close();
    QCOMPARE(list("VideolistView")->entries.size(), 1);
    window.reset();

    const QStringList videos = QDir(GlobelSettings::instance()->videoDirectory)
                                   .entryList({QStringLiteral("*.avi")}, QDir::Files);
    QCOMPARE(videos.size(), 1);
    QVERIFY(
        countFrames(GlobelSettings::instance()->videoDirectory + QLatin1Char('/') + videos.first(),
                    cv::CAP_FFMPEG)
        > 5);

    QSettings store(QStringLiteral("Tarquel Tech"), QStringLiteral("Settings"));
    for (const char *key : {"Directorys/Video", "Directorys/Photo", "SystemMagnification",
                            "ShowCrossing", "Language", "VideoSize", "ShowDateTimeString"})
        QVERIFY2(store.contains(QString::fromLatin1(key)), key);
    QCOMPARE(store.value(QStringLiteral("ShowCrossing")).toBool(), false);
}

void TestWindowCommands::closeClosesTheOtherWindows()
{
    buildWindow({});
    QWidget other;
    other.show();
    QVERIFY(other.isVisible());
    window->close();
    QVERIFY(!window->isVisible());
    QVERIFY(!other.isVisible());
}

void TestWindowCommands::closeClosesTheEditors_data()
{
    QTest::addColumn<bool>("annotated");
    QTest::newRow("plain") << false;
    QTest::newRow("annotated, answered Cancel") << true;
}

void TestWindowCommands::closeClosesTheEditors()
{
    QFETCH(bool, annotated);
    buildWindow({});
    QPointer<PreviewWindow> editor = openListedPhoto();
    QVERIFY(editor);
    const QString path = editor->shownFile();
    auto *list = child<PhotoView>(window.get(), "PhotolistView");
    QGraphicsRectItem *note
        = annotated ? editor->findChild<DiagramScene *>()->addRect(2, 2, 20, 20) : nullptr;

    ModalCloser closer;
    window->close();
    // Cancel in the editor keeps the main window open.
    QCOMPARE(window->isVisible(), annotated);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!annotated) {
        QVERIFY(editor.isNull());
        QVERIFY(closer.texts.isEmpty());
        QVERIFY(list->openWindows.isEmpty());
        return;
    }
    // Cancel in the editor's question keeps it open, and in the list's map.
    QCOMPARE(closer.texts, QStringList({QStringLiteral("The Image has been modified.\n"
                                                       "Do you want to save the changes?")}));
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QCOMPARE(list->openWindows.value(path), editor.data());
    delete note;
    editor->close();
    QTRY_VERIFY(editor.isNull());
    QVERIFY(list->openWindows.isEmpty());
}

void TestWindowCommands::closeRefusedByAnEditorKeepsEverything()
{
    buildWindow();
    waitForFrames();
    GlobelSettings *settings = GlobelSettings::instance();
    QPointer<PreviewWindow> editor = openListedPhoto();
    QVERIFY(editor);
    const QString path = editor->shownFile();
    QGraphicsRectItem *note = editor->findChild<DiagramScene *>()->addRect(2, 2, 20, 20);
    const QSettings store(QStringLiteral("Tarquel Tech"), QStringLiteral("Settings"));
    const QString storedFolder = store.value(QStringLiteral("Directorys/Photo")).toString();
    QVERIFY(storedFolder != settings->photoDirectory);

    {
        ModalCloser closer;
        window->close();
        QCOMPARE(closer.texts.size(), 1);
    }
    // Nothing saved, nothing released: the window and its live picture go on.
    QVERIFY(window->isVisible());
    QVERIFY(editor && editor->isVisible());
    QVERIFY(waitForNewFrames(window.get(), 5, 10000));
    QVERIFY(action(window.get(), "actionPhoto")->isEnabled());
    QCOMPARE(QSettings(QStringLiteral("Tarquel Tech"), QStringLiteral("Settings"))
                 .value(QStringLiteral("Directorys/Photo"))
                 .toString(),
             storedFolder);

    // Once the editor lets go: settings and lists saved, then the engine released.
    delete note;
    MessageLog log;
    window->close();
    QVERIFY(!window->isVisible());
    QTRY_VERIFY(editor.isNull());
    QCOMPARE(QSettings(QStringLiteral("Tarquel Tech"), QStringLiteral("Settings"))
                 .value(QStringLiteral("Directorys/Photo"))
                 .toString(),
             settings->photoDirectory);
    QVERIFY(log.messages().contains(QStringLiteral("Camera successfully disconnected.")));
}

void TestWindowCommands::unattendedClose_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("an editor with drawings") << "editor";
    QTest::newRow("the editor's question open in a close") << "question";
    QTest::newRow("a video list that cannot be saved") << "unsavable";
    QTest::newRow("a window that will not close") << "stubborn";
}

namespace {

class StubbornWindow : public QWidget
{
protected:
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

} // namespace

// A close that nobody is there to answer (a signal's): the same steps as the window's close,
// and no question waits.
void TestWindowCommands::unattendedClose()
{
    QFETCH(QString, situation);
    buildWindow();
    waitForFrames();
    action(window.get(), "actionOff_2")->trigger();
    QPointer<PreviewWindow> editor = openListedPhoto();
    QVERIFY(editor);
    editor->findChild<DiagramScene *>()->addRect(2, 2, 20, 20);
    PhotoView *videos = list("VideolistView");
    if (situation == QLatin1String("unsavable"))
        QVERIFY(QDir().mkpath(videos->listFileName()));
    action(window.get(), "actionVideo")->setChecked(true);
    QVERIFY(waitForNewFrames(window.get(), 10, 30000));

    StubbornWindow stubborn;
    if (situation == QLatin1String("stubborn"))
        stubborn.show();

    MessageLog log;
    if (situation == QLatin1String("question")) {
        // Comes while the user's close asks about the drawings.
        QTimer::singleShot(0, window.get(), &MainWindow::closeUnattended);
        window->close();
    } else {
        window->closeUnattended();
    }
    QVERIFY(!window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Drawings not saved are lost, as with Discard; a question already open gets no answer.
    QVERIFY(!log.warnings().contains(
        QStringLiteral("The Image has been modified.\nDo you want to save the changes?")));
    QVERIFY(editor.isNull());
    QVERIFY(log.messages().contains(QStringLiteral("Camera successfully disconnected.")));
    QCOMPARE(QSettings(QStringLiteral("Tarquel Tech"), QStringLiteral("Settings"))
                 .value(QStringLiteral("ShowCrossing"))
                 .toBool(),
             false);
    QCOMPARE(videos->entries.size(), 1);
    const QString video = videos->entries.first()->filePath();
    QVERIFY(countFrames(video) > 0);
    // Noted until the saved list holds it.
    const QStringList noted = RecordingNote(RecordingNote::defaultFileName()).recordings();
    if (situation == QLatin1String("unsavable")) {
        QCOMPARE(noted, QStringList(video));
        QVERIFY(log.warnings().join(QLatin1Char('\n')).contains(videos->listFileName()));
    } else {
        QCOMPARE(noted, QStringList());
    }
    window.reset();
    leaveQuittingState();
}

// What an earlier run left of its recordings when it was killed: the one with frames is listed
// with its still, the one without any goes, and nothing else in the folder is looked at.
void TestWindowCommands::recordingsCutOffAreListedAtTheStart()
{
    const QString folder = GlobelSettings::instance()->videoDirectory;
    const auto killedRecording = [&folder](const QString &base, int frames) {
        const QString video = folder + QLatin1Char('/') + base + QStringLiteral(".avi");
        QProcess writer;
        writer.start(QStringLiteral(WRITEKILLED), {video, QString::number(frames)});
        writer.waitForFinished(60000);
        writeFile(folder + QLatin1Char('/') + base + QStringLiteral(".jpg"),
                  jpegClaiming(QSize(320, 240)));
        return video;
    };
    const QString cutOff = killedRecording(QStringLiteral("250101120000000"), 30);
    const QString empty = killedRecording(QStringLiteral("250101120000001"), 0);
    const QString unnoted = killedRecording(QStringLiteral("250101120000002"), 30);
    QVERIFY(QFileInfo(cutOff).size() > QFileInfo(empty).size());
    RecordingNote note(RecordingNote::defaultFileName());
    QString error;
    QVERIFY(note.add(cutOff, &error));
    QVERIFY(note.add(empty, &error));

    buildWindow({});
    PhotoView *videos = list("VideolistView");
    QCOMPARE(videos->entries.size(), 1);
    QCOMPARE(videos->entries.first()->filePath(), cutOff);
    QCOMPARE(videos->model()->index(0, 0).data(Qt::ToolTipRole).toString(), cutOff);
    QVERIFY(QFileInfo::exists(cutOff.left(cutOff.size() - 3) + QStringLiteral("jpg")));
    QVERIFY(!QFileInfo::exists(empty));
    QVERIFY(!QFileInfo::exists(empty.left(empty.size() - 3) + QStringLiteral("jpg")));
    QVERIFY(QFileInfo::exists(unnoted));
    // The note goes once the list on disk holds the recording.
    QCOMPARE(note.recordings(), QStringList(cutOff));
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(RecordingNote::defaultFileName()), 10000);
    QVERIFY(readFile(videos->listFileName()).contains(ListFileBytes::string(cutOff)));
}

// Stands for the desktop's handler of the manual's file.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};

void TestWindowCommands::manualBesideTheProgram()
{
    buildWindow({});
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    QVERIFY(!action(window.get(), "actionManual")->isVisible());
    QVERIFY(QMetaObject::invokeMethod(window.get(), "doManual"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(catcher.opened, QList<QUrl>({QUrl::fromLocalFile(QCoreApplication::applicationDirPath()
                                                              + QStringLiteral("/Manual.pdf"))}));
}

void TestWindowCommands::languages_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("checkedAction");
    QTest::addColumn<QString>("storedAfter");
    QTest::addColumn<QString>("fileMenuTitle");
    QTest::newRow("French") << "fr_FR"
                            << "actionFrench"
                            << "fr_FR"
                            << "Fichier";
    QTest::newRow("other letter case") << "FR_fr"
                                       << "actionFrench"
                                       << "fr_FR"
                                       << "Fichier";
    QTest::newRow("no file") << "de_DE"
                             << "actionEnglish"
                             << "None"
                             << "File";
}

void TestWindowCommands::languages()
{
    QFETCH(QString, stored);
    QFETCH(QString, checkedAction);
    QFETCH(QString, storedAfter);
    QFETCH(QString, fileMenuTitle);
    // Translation files are read by bare name from the working folder.
    for (const QString &file : {QStringLiteral("fr_FR.qm"), QStringLiteral("fr_FR.qm.sha256")})
        QVERIFY(QFile::copy(QStringLiteral(TRANSLATIONS_DIR "/") + file, scratch->filePath(file)));
    GlobelSettings::instance()->language = stored;

    QTranslator translator;
    buildWindow({});
    window->initLanguages(&translator);

    QVERIFY(action(window.get(), qPrintable(checkedAction))->isChecked());
    QCOMPARE(GlobelSettings::instance()->language, storedAfter);
    QCOMPARE(child<QMenu>(window.get(), "menuFile")->title(), fileMenuTitle);
    QCOMPARE(window->windowTitle(), QStringLiteral("Halvenor"));
    QStringList offered;
    for (QAction *entry : child<QMenu>(window.get(), "menuLanguage")->actions()) {
        if (entry->isVisible() && entry->isEnabled())
            offered << entry->text();
    }
    QCOMPARE(offered, QStringList({"English", "French"}));

    if (storedAfter == QStringLiteral("fr_FR")) {
        QCOMPARE(magBox()->text(), QStringLiteral("Aucun"));
        QCOMPARE(magnificationLabel(window.get()), QStringLiteral("Grossissement: "));
        QCOMPARE(listMenuTexts(window.get(), "PhotolistView"),
                 QStringList({"Ouvrir", "Save as", "Copy", "Delete", "Tout supprimer"}));
        QCOMPARE(listMenuTexts(window.get(), "VideolistView"),
                 listMenuTexts(window.get(), "PhotolistView"));
        // English has no file: the texts go back to the source texts.
        action(window.get(), "actionEnglish")->trigger();
        QCOMPARE(GlobelSettings::instance()->language, QStringLiteral("en_US"));
        QCOMPARE(child<QMenu>(window.get(), "menuFile")->title(), QStringLiteral("File"));
        QCOMPARE(magBox()->text(), QStringLiteral("None"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Halvenor"));
        QCOMPARE(listMenuTexts(window.get(), "VideolistView"),
                 QStringList({"Open", "Save as", "Copy", "Delete", "Delete All"}));
        action(window.get(), "actionFrench")->trigger();
        QCOMPARE(GlobelSettings::instance()->language, QStringLiteral("fr_FR"));
        QCOMPARE(magBox()->text(), QStringLiteral("Aucun"));
    }
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestWindowCommands)
#include "tst_windowcommands.moc"
