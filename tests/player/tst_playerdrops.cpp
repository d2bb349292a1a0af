/*
 * Drives an AviPlayer with drag and drop events sent straight to its picture widget, then checks
 * which source its Phonon media object holds and which state it reaches. The helpers build URL
 * mime data and send enter, drop and leave events in the order a real drag produces them. Each
 * test opens a window on a fixture file, waits until it plays, drops one or more clips, and then
 * checks three things: the player's source, its state, and the dialog titles the fixture's closer
 * collected. Rows of the dropped list are picked by invoking the window's tableClicked slot by
 * name.
 */
#include "aviplayer.h"
#include "playertestsupport.h"
#include "testsupport.h"

#include <QAction>
#include <QDir>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include <phonon/MediaObject>

#include <memory>

using namespace PlayerTest;

namespace {

// Each path becomes a file URL, and an empty list gives data with an empty URL list. The caller
// owns the result and must keep it alive while events use it, because the drag events only point
// to the data.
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
    // The event arrives at the centre of the target with the copy action and left button, as a
    // mouse drag would.
    QDragEnterEvent event(target->rect().center(), Qt::CopyAction, data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(target, &event);
    // Acceptance reflects what the widget's handler did with this event.
    return event.isAccepted();
}

// A drag that enters and drops; returns whether the drop was accepted.
bool drop(QWidget *target, const QMimeData *data)
{
    // The enter goes first so the widget sees the sequence of a real drag. Only the drop's
    // acceptance is returned; the enter's result is ignored.
    dragEnter(target, data);
    QDropEvent event(target->rect().center(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

// Ends a drag without a drop. In these tests this is what resumes playback after an enter has
// paused it.
void dragLeave(QWidget *target)
{
    QDragLeaveEvent event;
    QApplication::sendEvent(target, &event);
}

// The comparison is between URLs, so the path must match the one passed to open or urlData after
// QUrl::fromLocalFile.
bool isSource(Phonon::MediaObject *player, const QString &file)
{
    return player->currentSource().url() == QUrl::fromLocalFile(file);
}

} // namespace

// Files dropped on the picture: the drag pauses, the drop plays, and the dropped files
// queue up; what cannot be played is refused and forgotten.
class TestPlayerDrops : public PlayerFixture
{
    Q_OBJECT

private slots:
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
};

// Two files are dropped while the recording plays. The drop is accepted, and the first file
// replaces the recording in the same window.
void TestPlayerDrops::dropPlaysTheFirstFileInPlace()
{
    AviPlayer *window = open(recording);
    Phonon::MediaObject *player = playing(window);
    QVERIFY(waitForState(window, Phonon::PlayingState));

    const auto data = urlData({clipA, clipB});
    QVERIFY(drop(picture(window), data.get()));
    // The source changes asynchronously, so this waits up to 15 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(isSource(player, clipA), 15000);
    QVERIFY(waitForState(window, Phonon::PlayingState));
    // Only the first file joined the dropped files: there is no second entry to play.
    QVERIFY(QMetaObject::invokeMethod(window, "tableClicked", Q_ARG(int, 1), Q_ARG(int, 0)));
    // Row 1 gives a stop with clipA kept as the source, and row 0, the dropped clipA, plays again.
    QVERIFY(waitForState(window, Phonon::StoppedState));
    QVERIFY(isSource(player, clipA));
    QVERIFY(QMetaObject::invokeMethod(window, "tableClicked", Q_ARG(int, 0), Q_ARG(int, 0)));
    QVERIFY(waitForState(window, Phonon::PlayingState));
    // No error dialog appeared during the drop or the clicks.
    QVERIFY(closer->titles.isEmpty());
}

void TestPlayerDrops::dragPausesAndLeavingPlays_data()
{
    // The column holds the object name of the action triggered before the drag. For "playAct" none
    // is triggered, because the window already plays.
    QTest::addColumn<QString>("before");
    QTest::newRow("playing") << QStringLiteral("playAct");
    QTest::newRow("paused by the user") << QStringLiteral("pauseAct");
    QTest::newRow("stopped by the user") << QStringLiteral("stopAct");
}

void TestPlayerDrops::dragPausesAndLeavingPlays()
{
    QFETCH(QString, before);
    AviPlayer *window = open(recording);
    QVERIFY(waitForState(window, Phonon::PlayingState));
    const bool wasPlaying = before == QLatin1String("playAct");
    if (!wasPlaying) {
        // The action is looked up by name and triggered, and the test then waits for the state
        // that action leads to.
        command(window, before.toLatin1().constData())->trigger();
        QVERIFY(waitForState(window, before == QLatin1String("pauseAct") ? Phonon::PausedState
                                                                         : Phonon::StoppedState));
    }
    const auto data = urlData({clipA});
    // The drag must be accepted in all three states, not only while playing.
    QVERIFY(dragEnter(picture(window), data.get()));
    if (wasPlaying)
        QVERIFY(waitForState(window, Phonon::PausedState));
    dragLeave(picture(window));
    // Leaving resumes playing in every row, even after a stop by the user, and the recording stays
    // the source.
    QVERIFY(waitForState(window, Phonon::PlayingState));
    QVERIFY(isSource(playing(window), recording));
}

// Plain text without URLs is accepted on enter and pauses the player, but the drop is refused and
// the pause remains.
void TestPlayerDrops::dropWithoutUrlsIsRefused()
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
    // An explicitly empty URL list is refused as well.
    noUrls.setUrls({});
    QVERIFY(!drop(picture(window), &noUrls));
    // Lets any queued reaction to the refused drop run before the state is read.
    QCoreApplication::processEvents();
    QCOMPARE(playing(window)->state(), Phonon::PausedState);
    QVERIFY(isSource(playing(window), recording));
}

// A window opened on a single clip plays it to its end and stops without moving on. The queue
// stays empty, and only one source change is seen after the spy is attached.
void TestPlayerDrops::openedVideoPlaysOnce()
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

void TestPlayerDrops::droppedFilesQueueNearTheEnd()
{
    AviPlayer *window = open(recording);
    Phonon::MediaObject *player = playing(window);
    QVERIFY(waitForState(window, Phonon::PlayingState));
    QStringList played;
    // Records the local path of each new source.
    connect(player, &Phonon::MediaObject::currentSourceChanged, this,
            [&played](const Phonon::MediaSource &source) {
                played.append(source.url().toLocalFile());
            });
    for (const QString &file : {clipA, clipB, clipA}) {
        // The list is cleared before each drop, so the wait below sees only sources from this drop
        // onward.
        played.clear();
        const auto data = urlData({file});
        QVERIFY(drop(picture(window), data.get()));
        QTRY_VERIFY_WITH_TIMEOUT(played.contains(file), 30000);
    }
    // The list is A, B, A: the A that plays finds the first A, so B follows,
    // then the last A, then B again.
    QTRY_VERIFY2_WITH_TIMEOUT(played.size() >= 4, qPrintable(played.join(QLatin1Char(','))), 40000);
    // Only the first four entries after the last drop are compared, because playback may carry on
    // past them before the check runs.
    QCOMPARE(played.mid(0, 4), (QStringList{clipA, clipB, clipA, clipB}));
    QVERIFY(closer->titles.isEmpty());
}

void TestPlayerDrops::unplayableDropIsReportedAndForgotten_data()
{
    QTest::addColumn<QString>("file");
    // A photo, which the back end would show as a video of one frame.
    const QString photo = folder.filePath(QStringLiteral("dropped photo.avi"));
    QImage bars(160, 120, QImage::Format_RGB32);
    bars.fill(Qt::darkMagenta);
    // JPEG content stored under an .avi name.
    QVERIFY(bars.save(photo, "JPG"));
    // A recording that passes for playable and then plays nothing.
    const QString leadsNowhere = folder.filePath(QStringLiteral("dropped nowhere.avi"));
    // A copy of the recording in which withGarbageIndexes garbles the index entries after the
    // first.
    QVERIFY(writeFile(leadsNowhere,
                      withGarbageIndexes(readFile(recording), IndexEntries::PastTheFirst)));
    QTest::newRow("a photo") << photo;
    QTest::newRow("a recording that plays nothing") << leadsNowhere;
}

// ClipA and then the unplayable file are dropped. Both drops are accepted at drop time, and the
// failure is reported later in a dialog.
void TestPlayerDrops::unplayableDropIsReportedAndForgotten()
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
    // The dialog text begins with the failed file's path in native separators.
    QVERIFY(closer->texts.first().startsWith(QDir::toNativeSeparators(file)));

    // The failed file left the list: B takes its place after A.
    const auto data = urlData({clipB});
    // Dropping clipB after the failure shows that the list now reads A, B: row 0 leads back to
    // clipA and row 1 to clipB.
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
    // No further error dialog was raised by the later drop or the clicks.
    QCOMPARE(closer->titles.size(), 1);
}

void TestPlayerDrops::dropOfWhatIsNoFileIsRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    // Both paths lie in the folder. The pipe row uses the path that StalledPipe creates in the
    // test.
    QTest::newRow("a named pipe") << folder.filePath(QStringLiteral("dropped.avi"))
                                  << QStringLiteral("It is not a regular file.");
    QTest::newRow("missing") << folder.filePath(QStringLiteral("gone.avi"))
                             << QStringLiteral("The file does not exist.");
}

void TestPlayerDrops::dropOfWhatIsNoFileIsRefused()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);
    // The pipe is made for both rows, so in the missing row it is merely another entry in the
    // folder.
    StalledPipe pipe(folder.filePath(QStringLiteral("dropped.avi")));
    AviPlayer *window = open(recording);
    Phonon::MediaObject *player = playing(window);
    QVERIFY(waitForState(window, Phonon::PlayingState));
    QSignalSpy finished(player, &Phonon::MediaObject::finished);
    const auto data = urlData({file});
    // Such a drop is refused at once, unlike the unplayable files, whose drops are accepted.
    QVERIFY(!drop(picture(window), data.get()));
    QTRY_COMPARE_WITH_TIMEOUT(closer->titles, QStringList{QStringLiteral("Error opening files")},
                              15000);
    // The message is the native path, a newline, and the reason from the data row.
    QCOMPARE(closer->texts.first(), QDir::toNativeSeparators(file) + QLatin1Char('\n') + reason);
    // The video the drag held goes on (on a slow machine it may have played to its end
    // while the message was up), and the file joined no list: there is no dropped file
    // to play.
    QVERIFY(QTest::qWaitFor(
        [&] { return signalled.value(window) == Phonon::PlayingState || !finished.isEmpty(); },
        15000));
    QVERIFY(isSource(player, recording));
    // Row 0 stops the player and keeps the recording as its source, which shows that no dropped
    // entry was added.
    QVERIFY(QMetaObject::invokeMethod(window, "tableClicked", Q_ARG(int, 0), Q_ARG(int, 0)));
    QVERIFY(waitForState(window, Phonon::StoppedState));
    QVERIFY(isSource(player, recording));
    QCOMPARE(pipe.blockedReaders(), 0);
}

QTEST_MAIN(TestPlayerDrops)
#include "tst_playerdrops.moc"
