#include "aviplayer.h"
#include "camdeskresources.h"
#include "playbackwatch.h"
#include "playertestsupport.h"
#include "testsupport.h"
#include "windowtestsupport.h"

#include <QAction>
#include <QDir>
#include <QGridLayout>
#include <QLCDNumber>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <phonon/MediaObject>
#include <phonon/SeekSlider>

#include <opencv2/videoio.hpp>

#include <memory>

using namespace PlayerTest;

namespace {

struct StoreName
{
    const char *organisation;
    const char *application;
};

const StoreName typeStore{"playerTypeFlag ini", "Media Player Demo based on phonon"};
const StoreName audioRead{"musicplayer.ini", "Media Player for Vedrisco"};
const StoreName videoRead{"Videoplayer.ini", "Media Player for Vedrisco"};
const StoreName audioWrite{"musicplayer ini", "Media Player Demo based on phonon"};
const StoreName videoWrite{"Videoplayer ini", "Media Player Demo based on phonon"};

std::unique_ptr<QSettings> store(const StoreName &name)
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QString::fromLatin1(name.organisation),
                                       QString::fromLatin1(name.application));
}

// The states signalled, without loading and buffering. The back end may have
// left the loading state already inside the constructor, at `first`.
QList<Phonon::State> settledStates(Phonon::State first, const QSignalSpy &spy)
{
    QList<Phonon::State> states;
    for (const QList<QVariant> &change : spy) {
        const auto state = change.at(0).value<Phonon::State>();
        if (state != Phonon::LoadingState && state != Phonon::BufferingState)
            states.append(state);
    }
    if (states.value(0, Phonon::LoadingState) != first && first != Phonon::LoadingState)
        states.prepend(first);
    return states;
}

// The enabled state of Play, Pause and Stop.
QList<bool> commands(AviPlayer *window)
{
    return {command(window, "playAct")->isEnabled(), command(window, "pauseAct")->isEnabled(),
            command(window, "stopAct")->isEnabled()};
}

// The grid cell of the picture, (-1, -1) when it is not in the grid.
QPoint pictureCell(AviPlayer *window)
{
    auto *grid = qobject_cast<QGridLayout *>(window->centralWidget()->layout());
    const int index = grid->indexOf(picture(window));
    if (index < 0)
        return QPoint(-1, -1);
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    return QPoint(column, row);
}

std::unique_ptr<QMimeData> urlData(const QStringList &files)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString &file : files)
        urls.append(QUrl::fromLocalFile(file));
    data->setUrls(urls);
    return data;
}

// Sends a drag entering the picture; returns whether it was accepted.
bool dragEnter(QWidget *target, const QMimeData *data)
{
    QDragEnterEvent event(target->rect().center(), Qt::CopyAction, data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

// A drag that enters and drops; returns whether the drop was accepted.
bool drop(QWidget *target, const QMimeData *data)
{
    dragEnter(target, data);
    QDropEvent event(target->rect().center(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

void dragLeave(QWidget *target)
{
    QDragLeaveEvent event;
    QApplication::sendEvent(target, &event);
}

bool isSource(Phonon::MediaObject *player, const QString &file)
{
    return player->currentSource().url() == QUrl::fromLocalFile(file);
}

// The AVI with one 32-bit field of its first stream's header set: field 5 is
// the time scale, 6 the rate (frames per scale units of time).
QByteArray withStreamField(QByteArray avi, int field, quint32 value)
{
    const int header = avi.indexOf("strh");
    if (header < 0)
        return QByteArray();
    qToLittleEndian(value, avi.data() + header + 8 + 4 * field);
    return avi;
}

} // namespace

class TestAviPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void playsARecording();
    void elapsedTime_data();
    void elapsedTime();
    void elapsedTimeFollowsSeeks_data();
    void elapsedTimeFollowsSeeks();
    void unplayableFilesAreReported_data();
    void unplayableFilesAreReported();
    void damagedRecordingPlaysWhatItHolds_data();
    void damagedRecordingPlaysWhatItHolds();
    void onlyRegularFilesAreOpened_data();
    void onlyRegularFilesAreOpened();

    void dropPlaysTheFirstFileInPlace();
    void dragPausesAndLeavingPlays_data();
    void dragPausesAndLeavingPlays();
    void dropWithoutUrlsIsRefused();
    void openedVideoPlaysOnce();
    void droppedFilesQueueNearTheEnd();
    void unplayableDropIsReportedAndForgotten_data();
    void unplayableDropIsReportedAndForgotten();
    void dropOfWhatIsNoFileIsRefused_data();
    void dropOfWhatIsNoFileIsRefused();

    void opensAtReadSideGeometry_data();
    void opensAtReadSideGeometry();
    void closeSavesGeometryToTheWriteSide();
    void videoChangeSnapsBackToReadSide();
    void mediaWithoutVideoTakesAudioLayout();

    void doubleClickTogglesFullScreen_data();
    void doubleClickTogglesFullScreen();
    void quitKeyDoesNothing();

private:
    // A new player on the file, owned by the stand-in video list; open() also shows it.
    AviPlayer *create(const QString &file);
    AviPlayer *open(const QString &file);
    // Waits until the window has been told of the state. The media object's
    // own state() runs ahead of its signals.
    bool waitForState(AviPlayer *window, Phonon::State state, int timeoutMs = 15000);

    QTemporaryDir folder;
    QString recording;
    qint64 recordingMs = 0;
    QString clipA;
    QString clipB;
    std::unique_ptr<QWidget> list;
    std::unique_ptr<WindowTest::ModalCloser> closer;
    QHash<AviPlayer *, Phonon::State> signalled;
};

void TestAviPlayer::initTestCase()
{
    camdeskInitResources();
    QVERIFY(folder.isValid());
    recording = folder.filePath(QStringLiteral("recording.avi"));
    QVERIFY(recordVideo(folder.path(), recording, 90));
    cv::VideoCapture video(QFile::encodeName(recording).toStdString(), cv::CAP_FFMPEG);
    QVERIFY(video.isOpened());
    recordingMs
        = qRound64(video.get(cv::CAP_PROP_FRAME_COUNT) * 1000.0 / video.get(cv::CAP_PROP_FPS));
    QVERIFY2(recordingMs >= 2500, qPrintable(QString::number(recordingMs)));

    clipA = folder.filePath(QStringLiteral("a.avi"));
    clipB = folder.filePath(QStringLiteral("b.avi"));
    // Long enough that the back end announces their end while they play, not
    // while they load.
    QVERIFY(writeClip(clipA, 75, cv::Size(160, 120)));
    QVERIFY(writeClip(clipB, 80, cv::Size(200, 150)));
}

void TestAviPlayer::init()
{
    for (const StoreName &name : {typeStore, audioRead, videoRead, audioWrite, videoWrite})
        store(name)->clear();
    list = std::make_unique<QWidget>();
    closer = std::make_unique<WindowTest::ModalCloser>();
}

void TestAviPlayer::cleanup()
{
    list.reset();
    closer.reset();
    signalled.clear();
}

AviPlayer *TestAviPlayer::create(const QString &file)
{
    auto *window = new AviPlayer(list.get(), file);
    // Connected after the window's own slot, so the window has seen the state.
    connect(playing(window), &Phonon::MediaObject::stateChanged, this,
            [this, window](Phonon::State state) { signalled.insert(window, state); });
    return window;
}

AviPlayer *TestAviPlayer::open(const QString &file)
{
    AviPlayer *window = create(file);
    window->showNormal();
    return window;
}

bool TestAviPlayer::waitForState(AviPlayer *window, Phonon::State state, int timeoutMs)
{
    return QTest::qWaitFor([&] { return signalled.value(window, Phonon::LoadingState) == state; },
                           timeoutMs);
}

void TestAviPlayer::playsARecording()
{
    AviPlayer *window = create(recording);
    QPointer<AviPlayer> alive(window);
    Phonon::MediaObject *player = playing(window);
    // The back end may have settled already in the constructor.
    const Phonon::State first = player->state();
    QSignalSpy states(player, &Phonon::MediaObject::stateChanged);
    QCOMPARE(commands(window), (QList<bool>{false, false, false}));
    QCOMPARE(window->windowTitle(), recording);
    QVERIFY(window->isWindow());
    QCOMPARE(window->parentWidget(), list.get());
    QVERIFY(window->windowFlags() & Qt::Dialog);
    QCOMPARE(window->sizeHint(), QSize(500, 300));
    window->showNormal();

    QVERIFY(waitForState(window, Phonon::PlayingState));
    QCOMPARE(
        settledStates(first, states),
        (QList<Phonon::State>{Phonon::StoppedState, Phonon::PausedState, Phonon::PlayingState}));
    QVERIFY(shows(timeDisplay(window), QStringLiteral("00:00")));
    QVERIFY2(
        qAbs(player->totalTime() - recordingMs) <= 100,
        qPrintable(
            QStringLiteral("%1 ms, %2 ms recorded").arg(player->totalTime()).arg(recordingMs)));
    QCOMPARE(commands(window), (QList<bool>{false, true, true}));
    QTRY_VERIFY_WITH_TIMEOUT(shows(timeDisplay(window), QStringLiteral("00:01")), 10000);

    command(window, "pauseAct")->trigger();
    QVERIFY(waitForState(window, Phonon::PausedState));
    QCOMPARE(commands(window), (QList<bool>{true, false, true}));

    // The seek slider moves the paused video; playing on, the time follows.
    auto *slider = window->findChild<Phonon::SeekSlider *>()->findChild<QSlider *>();
    QVERIFY(slider);
    QVERIFY(slider->isEnabled());
    slider->setValue(int(recordingMs) - 700);
    QTRY_VERIFY_WITH_TIMEOUT(player->currentTime() >= recordingMs - 800, 10000);
    command(window, "playAct")->trigger();
    QVERIFY(waitForState(window, Phonon::PlayingState));
    QCOMPARE(commands(window), (QList<bool>{false, true, true}));

    // Stopping keeps the picture and the window as they are.
    const QPoint pos = window->pos();
    const QSize size = window->size();
    command(window, "stopAct")->trigger();
    QVERIFY(waitForState(window, Phonon::StoppedState));
    QCOMPARE(commands(window), (QList<bool>{true, false, false}));
    QTRY_VERIFY_WITH_TIMEOUT(!player->hasVideo(), 5000);
    QCoreApplication::processEvents();
    QVERIFY(shows(timeDisplay(window), QStringLiteral("00:00")));
    QVERIFY(picture(window)->isVisible());
    QCOMPARE(pictureCell(window), QPoint(0, 0));
    QCOMPARE(window->pos(), pos);
    QCOMPARE(window->size(), size);
    QCOMPARE(store(typeStore)->value(QStringLiteral("playerTypeFlag")).toBool(), false);

    // Played again, it runs to its end and stops there, picture and all.
    QSignalSpy finished(player, &Phonon::MediaObject::finished);
    command(window, "playAct")->trigger();
    QVERIFY(waitForState(window, Phonon::PlayingState));
    QVERIFY(finished.wait(recordingMs + 15000));
    QVERIFY(waitForState(window, Phonon::StoppedState));
    QCOMPARE(commands(window), (QList<bool>{true, false, false}));
    QVERIFY(picture(window)->isVisible());
    QVERIFY(closer->titles.isEmpty());

    window->close();
    QTRY_VERIFY(alive.isNull());
}

void TestAviPlayer::elapsedTime_data()
{
    QTest::addColumn<qint64>("time");
    QTest::addColumn<QString>("shown");
    QTest::newRow("start") << qint64(0) << QStringLiteral("00:00");
    QTest::newRow("under a second") << qint64(999) << QStringLiteral("00:00");
    QTest::newRow("one second") << qint64(1000) << QStringLiteral("00:01");
    QTest::newRow("a minute and more") << qint64(61500) << QStringLiteral("01:01");
    QTest::newRow("just under an hour") << qint64(3599999) << QStringLiteral("59:59");
    QTest::newRow("past an hour drops the hours") << qint64(3723000) << QStringLiteral("02:03");
}

void TestAviPlayer::elapsedTime()
{
    QFETCH(qint64, time);
    QFETCH(QString, shown);
    AviPlayer *window = open(clipA);
    QVERIFY(QMetaObject::invokeMethod(window, "tick", Q_ARG(qint64, time)));
    QVERIFY(shows(timeDisplay(window), shown));
}

void TestAviPlayer::elapsedTimeFollowsSeeks_data()
{
    QTest::addColumn<bool>("paused");
    QTest::addColumn<int>("seekTo");
    QTest::addColumn<QString>("shown");
    // The recording is at least 2.5 s long.
    QTest::newRow("paused, forward") << true << 2300 << QStringLiteral("00:02");
    QTest::newRow("paused, back to the start") << true << 200 << QStringLiteral("00:00");
    QTest::newRow("playing, forward") << false << 2300 << QStringLiteral("00:02");
    QTest::newRow("playing, back to the start") << false << 200 << QStringLiteral("00:00");
}

void TestAviPlayer::elapsedTimeFollowsSeeks()
{
    QFETCH(bool, paused);
    QFETCH(int, seekTo);
    QFETCH(QString, shown);
    AviPlayer *window = open(recording);
    Phonon::MediaObject *player = playing(window);
    QVERIFY(waitForState(window, Phonon::PlayingState));
    QTRY_VERIFY_WITH_TIMEOUT(shows(timeDisplay(window), QStringLiteral("00:01")), 10000);
    if (paused) {
        command(window, "pauseAct")->trigger();
        QVERIFY(waitForState(window, Phonon::PausedState));
    }

    // A seek as the slider makes it: the time shows the new place before any tick could.
    auto *slider = window->findChild<Phonon::SeekSlider *>()->findChild<QSlider *>();
    QVERIFY(slider);
    slider->setValue(seekTo);
    QVERIFY(shows(timeDisplay(window), shown));
    if (!paused)
        return;
    // Held there while the picture moves.
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(player->currentTime() - seekTo) < 200, 10000);
    QCOMPARE(signalled.value(window), Phonon::PausedState);
    QVERIFY(shows(timeDisplay(window), shown));
}

void TestAviPlayer::unplayableFilesAreReported_data()
{
    QTest::addColumn<QString>("file");
    const QString text = folder.filePath(QStringLiteral("notes.avi"));
    QFile notes(text);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a video at all\n");
    notes.close();
    const QString empty = folder.filePath(QStringLiteral("empty.avi"));
    QVERIFY(cutOff(recording, empty, 0));
    const QString header = folder.filePath(QStringLiteral("header.avi"));
    QVERIFY(cutOff(recording, header, 100));
    const QString noFrames = folder.filePath(QStringLiteral("noframes.avi"));
    const qint64 frames = frameDataOffset(recording);
    QVERIFY(frames > 0);
    QVERIFY(cutOff(recording, noFrames, frames));

    const QString firstFrame = folder.filePath(QStringLiteral("firstframe.avi"));
    QVERIFY(cutOff(recording, firstFrame, frames + 8 + 100));
    const QString photo = folder.filePath(QStringLiteral("photo.avi"));
    QImage bars(320, 240, QImage::Format_RGB32);
    bars.fill(Qt::darkCyan);
    QVERIFY(bars.save(photo, "JPG"));
    const QByteArray recorded = readFile(recording);
    const QString endlessRate = folder.filePath(QStringLiteral("endlessrate.avi"));
    QVERIFY(writeFile(endlessRate, withStreamField(recorded, 6, 0xFFFFFFFF)));
    const QString noScale = folder.filePath(QStringLiteral("noscale.avi"));
    QVERIFY(writeFile(noScale, withStreamField(recorded, 5, 0)));
    const QString badIndex = folder.filePath(QStringLiteral("badindex.avi"));
    QVERIFY(writeFile(badIndex, withGarbageIndexes(recorded, IndexEntries::All)));
    // These pass for playable on their first picture, and then play nothing.
    const QString indexPastFirst = folder.filePath(QStringLiteral("indexpastfirst.avi"));
    QVERIFY(writeFile(indexPastFirst, withGarbageIndexes(recorded, IndexEntries::PastTheFirst)));
    const QString flippedPastFirst = folder.filePath(QStringLiteral("flippedpastfirst.avi"));
    QVERIFY(writeFile(flippedPastFirst, withFlippedFrameBytes(recorded, 1, 3)));

    QTest::newRow("not a video") << text;
    QTest::newRow("empty") << empty;
    QTest::newRow("cut off in its header") << header;
    QTest::newRow("cut off before its first frame") << noFrames;
    QTest::newRow("cut off inside its first frame") << firstFrame;
    QTest::newRow("a photo named .avi") << photo;
    QTest::newRow("rate 0xFFFFFFFF") << endlessRate;
    QTest::newRow("scale 0") << noScale;
    QTest::newRow("garbage index") << badIndex;
    QTest::newRow("garbage index past the first frame") << indexPastFirst;
    QTest::newRow("flipped bytes in every frame past the first") << flippedPastFirst;
}

void TestAviPlayer::unplayableFilesAreReported()
{
    QFETCH(QString, file);
    AviPlayer *window = open(file);
    QTRY_COMPARE_WITH_TIMEOUT(closer->titles, QStringList{QStringLiteral("Error opening files")},
                              15000);
    // The file, then why it cannot be played.
    const QStringList lines = closer->texts.first().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.first(), QDir::toNativeSeparators(file));
    QVERIFY(!lines.last().isEmpty());
    // The window stays, stopped, with Play offered.
    QVERIFY(waitForState(window, Phonon::StoppedState));
    QVERIFY(window->isVisible());
    QCOMPARE(commands(window), (QList<bool>{true, false, false}));
    // Nothing in the file tells of sound without picture: the window keeps its video layout.
    const bool keptTheLayout = staysFor(
        [&] {
            return picture(window)->isVisible() && pictureCell(window) == QPoint(0, 0)
                   && window->size() == QSize(826, 561);
        },
        1000);
    QVERIFY(picture(window)->isVisible());
    QCOMPARE(pictureCell(window), QPoint(0, 0));
    QCOMPARE(window->size(), QSize(826, 561));
    QVERIFY(keptTheLayout);
    QCOMPARE(store(typeStore)->value(QStringLiteral("playerTypeFlag")), QVariant(false));
    // Told once: the playback is judged only for what the check passed.
    QTRY_VERIFY_WITH_TIMEOUT(!playbackWatch(window)->isWatching(), 15000);
    QCOMPARE(closer->titles.size(), 1);
}

void TestAviPlayer::damagedRecordingPlaysWhatItHolds_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("least");
    QTest::addColumn<qint64>("most");

    const qint64 size = QFileInfo(recording).size();
    const QString half = folder.filePath(QStringLiteral("half.avi"));
    QVERIFY(cutOff(recording, half, size / 2));
    const QString quarter = folder.filePath(QStringLiteral("quarter.avi"));
    QVERIFY(cutOff(recording, quarter, size / 4));
    const QString killed = folder.filePath(QStringLiteral("killed.avi"));
    QProcess writer;
    writer.start(QStringLiteral(WRITEKILLED), {killed, QStringLiteral("100")});
    QVERIFY(writer.waitForFinished(60000));
    QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
    QVERIFY(QFileInfo(killed).size() > 100000);

    // Damage the decoder works round, and an old index that the standard one makes unneeded.
    const QByteArray recorded = readFile(recording);
    const QString flipped = folder.filePath(QStringLiteral("flipped.avi"));
    QVERIFY(writeFile(flipped, withFlippedFrameBytes(recorded, 1, 100)));
    const QString oldIndex = folder.filePath(QStringLiteral("oldindex.avi"));
    QVERIFY(writeFile(oldIndex, withGarbageIndex(recorded, "idx1", IndexEntries::All, 21)));

    // The time each one plays: the killed one was writing 4 s at 25 frames per
    // second, and what it had not flushed yet is lost.
    QTest::newRow("cut in half") << half << recordingMs * 3 / 10 << recordingMs * 6 / 10;
    QTest::newRow("cut to a quarter") << quarter << recordingMs / 10 << recordingMs * 35 / 100;
    QTest::newRow("killed while recording") << killed << qint64(2000) << qint64(4000);
    QTest::newRow("a byte in a hundred of its frames flipped")
        << flipped << recordingMs * 9 / 10 << recordingMs * 11 / 10;
    QTest::newRow("garbage old index") << oldIndex << recordingMs * 9 / 10 << recordingMs * 11 / 10;
}

void TestAviPlayer::damagedRecordingPlaysWhatItHolds()
{
    QFETCH(QString, file);
    QFETCH(qint64, least);
    QFETCH(qint64, most);

    AviPlayer *window = create(file);
    Phonon::MediaObject *player = playing(window);
    QSignalSpy finished(player, &Phonon::MediaObject::finished);
    QSignalSpy totals(player, &Phonon::MediaObject::totalTimeChanged);
    window->showNormal();
    // It plays to its end and stops there: it never hangs.
    QVERIFY(finished.wait(30000));
    QVERIFY(waitForState(window, Phonon::StoppedState));
    QCOMPARE(commands(window), (QList<bool>{true, false, false}));
    qint64 total = -1;
    for (const QList<QVariant> &change : totals)
        total = qMax(total, change.at(0).toLongLong());
    QVERIFY2(total >= least && total <= most,
             qPrintable(QStringLiteral("%1 ms of %2 ms").arg(total).arg(recordingMs)));
    QVERIFY(closer->titles.isEmpty());
}

void TestAviPlayer::onlyRegularFilesAreOpened_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    const QString notAFile = QStringLiteral("It is not a regular file.");
    const QString videos = folder.filePath(QStringLiteral("videos.avi"));
    QVERIFY(QDir().mkpath(videos));
    QTest::newRow("missing") << folder.filePath(QStringLiteral("missing.avi"))
                             << QStringLiteral("The file does not exist.");
    QTest::newRow("a named pipe") << folder.filePath(QStringLiteral("pipe.avi")) << notAFile;
    QTest::newRow("a folder") << videos << notAFile;
}

void TestAviPlayer::onlyRegularFilesAreOpened()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);
    StalledPipe pipe(folder.filePath(QStringLiteral("pipe.avi")));
    AviPlayer *window = open(file);
    QTRY_COMPARE_WITH_TIMEOUT(closer->titles, QStringList{QStringLiteral("Error opening files")},
                              15000);
    QCOMPARE(closer->texts.first(), QDir::toNativeSeparators(file) + QLatin1Char('\n') + reason);
    // Nothing was given to the back end: no reader waited in the pipe, and
    // there is nothing to play.
    QCOMPARE(playing(window)->currentSource().type(), Phonon::MediaSource::Empty);
    QCOMPARE(pipe.blockedReaders(), 0);
    QVERIFY(window->isVisible());
    QCOMPARE(commands(window), (QList<bool>{false, false, false}));
}

void TestAviPlayer::dropPlaysTheFirstFileInPlace()
{
    AviPlayer *window = open(recording);
    Phonon::MediaObject *player = playing(window);
    QVERIFY(waitForState(window, Phonon::PlayingState));

    const auto data = urlData({clipA, clipB});
    QVERIFY(drop(picture(window), data.get()));
    QTRY_VERIFY_WITH_TIMEOUT(isSource(player, clipA), 15000);
    QVERIFY(waitForState(window, Phonon::PlayingState));
    // Only the first file joined the dropped files: there is no second entry to play.
    QVERIFY(QMetaObject::invokeMethod(window, "tableClicked", Q_ARG(int, 1), Q_ARG(int, 0)));
    QVERIFY(waitForState(window, Phonon::StoppedState));
    QVERIFY(isSource(player, clipA));
    QVERIFY(QMetaObject::invokeMethod(window, "tableClicked", Q_ARG(int, 0), Q_ARG(int, 0)));
    QVERIFY(waitForState(window, Phonon::PlayingState));
    QVERIFY(closer->titles.isEmpty());
}

void TestAviPlayer::dragPausesAndLeavingPlays_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("playing") << QStringLiteral("playAct");
    QTest::newRow("paused by the user") << QStringLiteral("pauseAct");
    QTest::newRow("stopped by the user") << QStringLiteral("stopAct");
}

void TestAviPlayer::dragPausesAndLeavingPlays()
{
    QFETCH(QString, before);
    AviPlayer *window = open(recording);
    QVERIFY(waitForState(window, Phonon::PlayingState));
    const bool wasPlaying = before == QLatin1String("playAct");
    if (!wasPlaying) {
        command(window, before.toLatin1().constData())->trigger();
        QVERIFY(waitForState(window, before == QLatin1String("pauseAct") ? Phonon::PausedState
                                                                         : Phonon::StoppedState));
    }
    const auto data = urlData({clipA});
    QVERIFY(dragEnter(picture(window), data.get()));
    if (wasPlaying)
        QVERIFY(waitForState(window, Phonon::PausedState));
    dragLeave(picture(window));
    QVERIFY(waitForState(window, Phonon::PlayingState));
    QVERIFY(isSource(playing(window), recording));
}

void TestAviPlayer::dropWithoutUrlsIsRefused()
{
    AviPlayer *window = open(recording);
    QVERIFY(waitForState(window, Phonon::PlayingState));
    QMimeData text;
    text.setText(clipA);
    QVERIFY(dragEnter(picture(window), &text));
    QVERIFY(waitForState(window, Phonon::PausedState));
    QVERIFY(!drop(picture(window), &text));
    QCOMPARE(playing(window)->state(), Phonon::PausedState);
    QMimeData noUrls;
    noUrls.setUrls({});
    QVERIFY(!drop(picture(window), &noUrls));
    QCoreApplication::processEvents();
    QCOMPARE(playing(window)->state(), Phonon::PausedState);
    QVERIFY(isSource(playing(window), recording));
}

void TestAviPlayer::openedVideoPlaysOnce()
{
    AviPlayer *window = open(clipA);
    Phonon::MediaObject *player = playing(window);
    QSignalSpy finished(player, &Phonon::MediaObject::finished);
    QSignalSpy sources(player, &Phonon::MediaObject::currentSourceChanged);
    QVERIFY(finished.wait(15000));
    QVERIFY(waitForState(window, Phonon::StoppedState));
    QVERIFY(isSource(player, clipA));
    QVERIFY(player->queue().isEmpty());
    QCOMPARE(sources.count(), 1);
}

void TestAviPlayer::droppedFilesQueueNearTheEnd()
{
    AviPlayer *window = open(recording);
    Phonon::MediaObject *player = playing(window);
    QVERIFY(waitForState(window, Phonon::PlayingState));
    QStringList played;
    connect(player, &Phonon::MediaObject::currentSourceChanged, this,
            [&played](const Phonon::MediaSource &source) {
                played.append(source.url().toLocalFile());
            });
    for (const QString &file : {clipA, clipB, clipA}) {
        played.clear();
        const auto data = urlData({file});
        QVERIFY(drop(picture(window), data.get()));
        QTRY_VERIFY_WITH_TIMEOUT(played.contains(file), 15000);
    }
    // The list is A, B, A: the A that plays finds the first A, so B follows,
    // then the last A, then B again.
    QTRY_VERIFY2_WITH_TIMEOUT(played.size() >= 4, qPrintable(played.join(QLatin1Char(','))), 40000);
    QCOMPARE(played.mid(0, 4), (QStringList{clipA, clipB, clipA, clipB}));
    QVERIFY(closer->titles.isEmpty());
}

void TestAviPlayer::unplayableDropIsReportedAndForgotten_data()
{
    QTest::addColumn<QString>("file");
    // A photo, which the back end would show as a video of one frame.
    const QString photo = folder.filePath(QStringLiteral("dropped photo.avi"));
    QImage bars(160, 120, QImage::Format_RGB32);
    bars.fill(Qt::darkMagenta);
    QVERIFY(bars.save(photo, "JPG"));
    // A recording that passes for playable and then plays nothing.
    const QString leadsNowhere = folder.filePath(QStringLiteral("dropped nowhere.avi"));
    QVERIFY(writeFile(leadsNowhere,
                      withGarbageIndexes(readFile(recording), IndexEntries::PastTheFirst)));
    QTest::newRow("a photo") << photo;
    QTest::newRow("a recording that plays nothing") << leadsNowhere;
}

void TestAviPlayer::unplayableDropIsReportedAndForgotten()
{
    QFETCH(QString, file);
    AviPlayer *window = open(recording);
    Phonon::MediaObject *player = playing(window);
    QVERIFY(waitForState(window, Phonon::PlayingState));
    for (const QString &dropped : {clipA, file}) {
        const auto data = urlData({dropped});
        QVERIFY(drop(picture(window), data.get()));
    }
    QTRY_COMPARE_WITH_TIMEOUT(closer->titles, QStringList{QStringLiteral("Error opening files")},
                              15000);
    QVERIFY(closer->texts.first().startsWith(QDir::toNativeSeparators(file)));

    // The failed file left the list: B takes its place after A.
    const auto data = urlData({clipB});
    QVERIFY(drop(picture(window), data.get()));
    QTRY_VERIFY_WITH_TIMEOUT(isSource(player, clipB), 15000);
    QVERIFY(waitForState(window, Phonon::PlayingState));
    QVERIFY(QMetaObject::invokeMethod(window, "tableClicked", Q_ARG(int, 0), Q_ARG(int, 0)));
    QTRY_VERIFY_WITH_TIMEOUT(isSource(player, clipA), 15000);
    QVERIFY(waitForState(window, Phonon::PlayingState));
    QVERIFY(QMetaObject::invokeMethod(window, "tableClicked", Q_ARG(int, 1), Q_ARG(int, 0)));
    QTRY_VERIFY_WITH_TIMEOUT(isSource(player, clipB), 15000);
    QVERIFY(waitForState(window, Phonon::PlayingState));
    QVERIFY(isSource(player, clipB));
    QCOMPARE(closer->titles.size(), 1);
}

void TestAviPlayer::dropOfWhatIsNoFileIsRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a named pipe") << folder.filePath(QStringLiteral("dropped.avi"))
                                  << QStringLiteral("It is not a regular file.");
    QTest::newRow("missing") << folder.filePath(QStringLiteral("gone.avi"))
                             << QStringLiteral("The file does not exist.");
}

void TestAviPlayer::dropOfWhatIsNoFileIsRefused()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);
    StalledPipe pipe(folder.filePath(QStringLiteral("dropped.avi")));
    AviPlayer *window = open(recording);
    Phonon::MediaObject *player = playing(window);
    QVERIFY(waitForState(window, Phonon::PlayingState));
    QSignalSpy finished(player, &Phonon::MediaObject::finished);
    const auto data = urlData({file});
    QVERIFY(!drop(picture(window), data.get()));
    QTRY_COMPARE_WITH_TIMEOUT(closer->titles, QStringList{QStringLiteral("Error opening files")},
                              15000);
    QCOMPARE(closer->texts.first(), QDir::toNativeSeparators(file) + QLatin1Char('\n') + reason);
    // The video the drag held goes on (on a slow machine it may have played to its end
    // while the message was up), and the file joined no list: there is no dropped file
    // to play.
    QVERIFY(QTest::qWaitFor(
        [&] { return signalled.value(window) == Phonon::PlayingState || !finished.isEmpty(); },
        15000));
    QVERIFY(isSource(player, recording));
    QVERIFY(QMetaObject::invokeMethod(window, "tableClicked", Q_ARG(int, 0), Q_ARG(int, 0)));
    QVERIFY(waitForState(window, Phonon::StoppedState));
    QVERIFY(isSource(player, recording));
    QCOMPARE(pipe.blockedReaders(), 0);
}

void TestAviPlayer::opensAtReadSideGeometry_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("defaults") << false << QRect(319, 228, 826, 561);
    QTest::newRow("stored on the read side") << true << QRect(100, 120, 700, 500);
}

void TestAviPlayer::opensAtReadSideGeometry()
{
    QFETCH(bool, stored);
    QFETCH(QRect, geometry);
    if (stored) {
        store(videoRead)->setValue(QStringLiteral("pos"), geometry.topLeft());
        store(videoRead)->setValue(QStringLiteral("size"), geometry.size());
    }
    // What an earlier player saved is not read.
    store(videoWrite)->setValue(QStringLiteral("pos"), QPoint(5, 6));
    store(videoWrite)->setValue(QStringLiteral("size"), QSize(300, 200));

    AviPlayer *window = open(recording);
    QCOMPARE(window->pos(), geometry.topLeft());
    QCOMPARE(window->size(), geometry.size());
    QCOMPARE(store(typeStore)->value(QStringLiteral("playerTypeFlag")), QVariant(false));
    QVERIFY(store(videoWrite)->value(QStringLiteral("pos")).toPoint() != QPoint(5, 6));
    // The first playing state checks the media once more, and the window stays.
    QVERIFY(waitForState(window, Phonon::PlayingState));
    QCoreApplication::processEvents();
    QCOMPARE(window->pos(), geometry.topLeft());
    QCOMPARE(window->size(), geometry.size());
    QVERIFY(!store(audioWrite)->contains(QStringLiteral("pos")));
}

void TestAviPlayer::closeSavesGeometryToTheWriteSide()
{
    AviPlayer *window = open(recording);
    QPointer<AviPlayer> alive(window);
    QVERIFY(waitForState(window, Phonon::PlayingState));
    window->move(40, 50);
    window->resize(600, 400);
    QTRY_COMPARE(window->size(), QSize(600, 400));
    QVERIFY(window->close());
    QTRY_VERIFY(alive.isNull());
    QCOMPARE(store(videoWrite)->value(QStringLiteral("pos")).toPoint(), QPoint(40, 50));
    QCOMPARE(store(videoWrite)->value(QStringLiteral("size")).toSize(), QSize(600, 400));
    QCOMPARE(store(typeStore)->value(QStringLiteral("playerTypeFlag")), QVariant(false));
    QVERIFY(!store(videoRead)->contains(QStringLiteral("pos")));

    // The next player opens where the read side says, not where this one closed.
    AviPlayer *next = open(recording);
    QCOMPARE(next->pos(), QPoint(319, 228));
    QCOMPARE(next->size(), QSize(826, 561));
}

void TestAviPlayer::videoChangeSnapsBackToReadSide()
{
    AviPlayer *window = open(recording);
    QVERIFY(waitForState(window, Phonon::PlayingState));
    QCoreApplication::processEvents();
    window->move(30, 20);
    window->resize(640, 420);
    QTRY_COMPARE(window->size(), QSize(640, 420));
    QVERIFY(QMetaObject::invokeMethod(window, "hasVideoInMediaObject", Q_ARG(bool, true)));
    QCOMPARE(window->pos(), QPoint(319, 228));
    QCOMPARE(window->size(), QSize(826, 561));
    QCOMPARE(store(videoWrite)->value(QStringLiteral("pos")).toPoint(), QPoint(30, 20));
    QCOMPARE(store(videoWrite)->value(QStringLiteral("size")).toSize(), QSize(640, 420));
}

void TestAviPlayer::mediaWithoutVideoTakesAudioLayout()
{
    store(audioRead)->setValue(QStringLiteral("size"), QSize(380, 610));
    AviPlayer *window = open(recording);
    QVERIFY(waitForState(window, Phonon::PlayingState));
    QCoreApplication::processEvents();

    QVERIFY(QMetaObject::invokeMethod(window, "hasVideoInMediaObject", Q_ARG(bool, false)));
    QVERIFY(picture(window)->isHidden());
    QCOMPARE(pictureCell(window), QPoint(-1, -1));
    QVERIFY(window->findChild<Phonon::SeekSlider *>()->isVisible());
    QVERIFY(timeDisplay(window)->isVisible());
    QVERIFY(command(window, "pauseAct")->isEnabled());
    QCOMPARE(window->pos(), QPoint(319, 228));
    QCOMPARE(window->size(), QSize(380, 610));
    QCOMPARE(store(typeStore)->value(QStringLiteral("playerTypeFlag")), QVariant(true));
    QCOMPARE(store(audioWrite)->value(QStringLiteral("size")).toSize(), QSize(826, 561));

    QVERIFY(QMetaObject::invokeMethod(window, "hasVideoInMediaObject", Q_ARG(bool, true)));
    QVERIFY(picture(window)->isVisible());
    QCOMPARE(pictureCell(window), QPoint(0, 0));
    QCOMPARE(window->size(), QSize(826, 561));
    QCOMPARE(store(typeStore)->value(QStringLiteral("playerTypeFlag")), QVariant(false));
}

void TestAviPlayer::doubleClickTogglesFullScreen_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("left") << int(Qt::LeftButton) << true;
    QTest::newRow("right") << int(Qt::RightButton) << false;
    QTest::newRow("middle") << int(Qt::MiddleButton) << false;
}

void TestAviPlayer::doubleClickTogglesFullScreen()
{
    QFETCH(int, button);
    QFETCH(bool, toggles);
    AviPlayer *window = open(recording);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QWidget *view = picture(window);

    QTest::mouseDClick(view, Qt::MouseButton(button));
    QTRY_COMPARE(view->isFullScreen(), toggles);
    if (!toggles) {
        QVERIFY(!view->isWindow());
        return;
    }
    // Escape does not leave full screen; a second left double click does.
    QTest::keyClick(view, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QVERIFY(view->isFullScreen());
    QTest::mouseDClick(view, Qt::LeftButton);
    QTRY_VERIFY(!view->isFullScreen());
    QVERIFY(!view->isWindow());
    QCOMPARE(pictureCell(window), QPoint(0, 0));
}

void TestAviPlayer::quitKeyDoesNothing()
{
    AviPlayer *window = open(recording);
    QPointer<AviPlayer> alive(window);
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keySequence(window, QKeySequence(QKeySequence::Quit));
    QCoreApplication::processEvents();
    QVERIFY(alive);
    QVERIFY(window->isVisible());
}

QTEST_MAIN(TestAviPlayer)
#include "tst_aviplayer.moc"
