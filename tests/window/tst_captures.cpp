#include "windowtestsupport.h"

#include "capturefile.h"
#include "globelsettings.h"
#include "maglineedit.h"
#include "mainwindow.h"
#include "photoresolution.h"
#include "photoview.h"
#include "testsupport.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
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

// The Photo and Video commands: what they write and list, and a photo written off the
// window's thread.
class TestCaptures : public WindowFixture
{
    Q_OBJECT

private slots:
    void photoCarriesTheMagnification_data();
    void photoCarriesTheMagnification();
    void capturesNeverOverwrite_data();
    void capturesNeverOverwrite();
    void commandsNeedAPicture();
    void videoRecording();
    void listsComeBack();
    void photoIsWrittenWhileTheWindowRuns();
    void quickPhotosGetNamesOfTheirOwn();
    void closeWaitsForAPhotoBeingWritten();
};

void TestCaptures::photoCarriesTheMagnification_data()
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

void TestCaptures::photoCarriesTheMagnification()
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

void TestCaptures::commandsNeedAPicture()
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

void TestCaptures::capturesNeverOverwrite_data()
{
    QTest::addColumn<bool>("video");
    QTest::addColumn<bool>("links");
    QTest::newRow("photo over files") << false << false;
    QTest::newRow("video over files") << true << false;
    // Links that lead out of the folder to nothing yet.
    QTest::newRow("photo through links") << false << true;
    QTest::newRow("video through links") << true << true;
}

void TestCaptures::capturesNeverOverwrite()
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
            QVERIFY(writeFile(path, "earlier capture"));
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
        QCOMPARE(readFile(path), QByteArray("earlier capture"));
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

void TestCaptures::videoRecording()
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
    QVERIFY(waitForRecordingOpen(30000));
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

void TestCaptures::listsComeBack()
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

void TestCaptures::photoIsWrittenWhileTheWindowRuns()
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

void TestCaptures::quickPhotosGetNamesOfTheirOwn()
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

void TestCaptures::closeWaitsForAPhotoBeingWritten()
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

QTEST_MAIN(TestCaptures)
#include "tst_captures.moc"
