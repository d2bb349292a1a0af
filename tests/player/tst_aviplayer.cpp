#include "aviplayer.h"
#include "playertestsupport.h"
#include "testsupport.h"

#include <QAction>
#include <QLCDNumber>
#include <QPointer>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include <phonon/MediaObject>
#include <phonon/SeekSlider>

using namespace PlayerTest;

namespace {

// The states signalled, without loading and buffering. The back end may have
// left the loading state already inside the constructor, at `first`.
QList<Phonon::State> settledStates(Phonon::State first, const QSignalSpy &spy)
{
    QList<Phonon::State> states;
    // Each spy entry is the argument list of one stateChanged emission, whose first argument is
    // the new state.
    for (const QList<QVariant> &change : spy) {
        const auto state = change.at(0).value<Phonon::State>();
        if (state != Phonon::LoadingState && state != Phonon::BufferingState)
            states.append(state);
    }
    // When the first kept state differs from `first`, `first` was reached unsignalled and goes in
    // front; value(0, LoadingState) makes an empty list count as loading, so no signals with first
    // = Stopped gives {Stopped}, while a signalled Stopped is not doubled.
    if (states.value(0, Phonon::LoadingState) != first && first != Phonon::LoadingState)
        states.prepend(first);
    return states;
}

} // namespace

// The player on a recording: its commands and clock, where its window opens and what it
// keeps, its layouts, and full screen.
class TestAviPlayer : public PlayerFixture
{
    Q_OBJECT

private slots:
    void playsARecording();
    void elapsedTime_data();
    void elapsedTime();
    void elapsedTimeFollowsSeeks_data();
    void elapsedTimeFollowsSeeks();
    void opensAtReadSideGeometry_data();
    void opensAtReadSideGeometry();
    void closeSavesGeometryToTheWriteSide();
    void videoChangeSnapsBackToReadSide();
    void mediaWithoutVideoTakesAudioLayout();
    void doubleClickTogglesFullScreen_data();
    void doubleClickTogglesFullScreen();
    void quitKeyDoesNothing();
};

void TestAviPlayer::playsARecording()
{
    AviPlayer *window = create(recording);
    // The QPointer turns null once the window is deleted, which the end of the case uses to prove
    // that close destroys it.
    QPointer<AviPlayer> alive(window);
    Phonon::MediaObject *player = playing(window);
    // The back end may have settled already in the constructor.
    const Phonon::State first = player->state();
    // The spy is connected only after `first` is read, so a state reached before it is supplied
    // through settledStates.
    QSignalSpy states(player, &Phonon::MediaObject::stateChanged);
    // Before the window is shown, Play, Pause and Stop are all disabled.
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
    // recordingMs is the length the fixture measured for the recording; the back end's total may
    // differ by up to 100 ms.
    QVERIFY2(
        qAbs(player->totalTime() - recordingMs) <= 100,
        qPrintable(
            QStringLiteral("%1 ms, %2 ms recorded").arg(player->totalTime()).arg(recordingMs)));
    QCOMPARE(commands(window), (QList<bool>{false, true, true}));
    QTRY_VERIFY_WITH_TIMEOUT(shows(timeDisplay(window), QStringLiteral("00:01")), 10000);

    command(window, "pauseAct")->trigger();
    QVERIFY(waitForState(window, Phonon::PausedState));
    // The order is Play, Pause, Stop: paused offers Play and Stop.
    QCOMPARE(commands(window), (QList<bool>{true, false, true}));

    // The seek slider moves the paused video; playing on, the time follows.
    auto *slider = window->findChild<Phonon::SeekSlider *>()->findChild<QSlider *>();
    QVERIFY(slider);
    QVERIFY(slider->isEnabled());
    // The target is 700 ms before the end and the check allows 100 ms short of it, e.g. a 3000 ms
    // recording seeks to 2300 and passes from 2200.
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
    // Lets the window handle the loss of video before the picture and layout are checked.
    QCoreApplication::processEvents();
    QVERIFY(shows(timeDisplay(window), QStringLiteral("00:00")));
    QVERIFY(picture(window)->isVisible());
    QCOMPARE(pictureCell(window), QPoint(0, 0));
    QCOMPARE(window->pos(), pos);
    QCOMPARE(window->size(), size);
    // Losing the video on stop must not write the audio flag; telling the window of media without
    // video is what sets it true.
    QCOMPARE(store(typeStore)->value(QStringLiteral("playerTypeFlag")).toBool(), false);

    // Played again, it runs to its end and stops there, picture and all.
    QSignalSpy finished(player, &Phonon::MediaObject::finished);
    command(window, "playAct")->trigger();
    QVERIFY(waitForState(window, Phonon::PlayingState));
    // The wait allows the whole recording plus 15 s.
    QVERIFY(finished.wait(recordingMs + 15000));
    QVERIFY(waitForState(window, Phonon::StoppedState));
    QCOMPARE(commands(window), (QList<bool>{true, false, false}));
    QVERIFY(picture(window)->isVisible());
    // No message box came up anywhere in the run.
    QVERIFY(closer->titles.isEmpty());

    window->close();
    QTRY_VERIFY(alive.isNull());
}

void TestAviPlayer::elapsedTime_data()
{
    QTest::addColumn<qint64>("time");
    QTest::addColumn<QString>("shown");
    // The clock shows whole minutes and seconds, truncated: 999 ms is 00:00, 61500 ms is 61 s, so
    // 01:01.
    QTest::newRow("start") << qint64(0) << QStringLiteral("00:00");
    QTest::newRow("under a second") << qint64(999) << QStringLiteral("00:00");
    QTest::newRow("one second") << qint64(1000) << QStringLiteral("00:01");
    QTest::newRow("a minute and more") << qint64(61500) << QStringLiteral("01:01");
    QTest::newRow("just under an hour") << qint64(3599999) << QStringLiteral("59:59");
    // 3723000 ms is 1 h 2 min 3 s; with the hours dropped it shows 02:03.
    QTest::newRow("past an hour drops the hours") << qint64(3723000) << QStringLiteral("02:03");
}

void TestAviPlayer::elapsedTime()
{
    QFETCH(qint64, time);
    QFETCH(QString, shown);
    AviPlayer *window = open(clipA);
    // Calls the tick slot directly by name, so no playback is needed and a short clip is enough.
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
    // Waiting for the clock to move first makes a later 00:00 the seek's doing, not the start's.
    QTRY_VERIFY_WITH_TIMEOUT(shows(timeDisplay(window), QStringLiteral("00:01")), 10000);
    if (paused) {
        command(window, "pauseAct")->trigger();
        QVERIFY(waitForState(window, Phonon::PausedState));
    }

    // A seek as the slider makes it: the time shows the new place before any tick could.
    auto *slider = window->findChild<Phonon::SeekSlider *>()->findChild<QSlider *>();
    QVERIFY(slider);
    slider->setValue(seekTo);
    // Checked without waiting, so the display must have been set from the seek itself.
    QVERIFY(shows(timeDisplay(window), shown));
    // A playing row stops here, since its clock moves on from the seek.
    if (!paused)
        return;
    // Held there while the picture moves.
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(player->currentTime() - seekTo) < 200, 10000);
    // signalled holds the last state the window was told; a seek while paused must leave it
    // paused.
    QCOMPARE(signalled.value(window), Phonon::PausedState);
    QVERIFY(shows(timeDisplay(window), shown));
}

void TestAviPlayer::opensAtReadSideGeometry_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QRect>("geometry");
    // The geometry the window takes when the read-side store is empty.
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
    // After opening, the write side no longer holds the seeded position.
    QVERIFY(store(videoWrite)->value(QStringLiteral("pos")).toPoint() != QPoint(5, 6));
    // The first playing state checks the media once more, and the window stays.
    QVERIFY(waitForState(window, Phonon::PlayingState));
    QCoreApplication::processEvents();
    QCOMPARE(window->pos(), geometry.topLeft());
    QCOMPARE(window->size(), geometry.size());
    // Media with video leaves the audio write side untouched.
    QVERIFY(!store(audioWrite)->contains(QStringLiteral("pos")));
}

void TestAviPlayer::closeSavesGeometryToTheWriteSide()
{
    AviPlayer *window = open(recording);
    QPointer<AviPlayer> alive(window);
    QVERIFY(waitForState(window, Phonon::PlayingState));
    window->move(40, 50);
    window->resize(600, 400);
    // Retried, as the resize may not take effect at once.
    QTRY_COMPARE(window->size(), QSize(600, 400));
    QVERIFY(window->close());
    QTRY_VERIFY(alive.isNull());
    QCOMPARE(store(videoWrite)->value(QStringLiteral("pos")).toPoint(), QPoint(40, 50));
    QCOMPARE(store(videoWrite)->value(QStringLiteral("size")).toSize(), QSize(600, 400));
    QCOMPARE(store(typeStore)->value(QStringLiteral("playerTypeFlag")), QVariant(false));
    // Closing writes only the write side; the read side stays empty.
    QVERIFY(!store(videoRead)->contains(QStringLiteral("pos")));

    // The next player opens where the read side says, not where this one closed.
    AviPlayer *next = open(recording);
    // The read side is still empty, so the defaults apply.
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
    // Being told of video again snaps the window back to the read-side defaults, after the
    // geometry it had was written to the write side.
    QVERIFY(QMetaObject::invokeMethod(window, "hasVideoInMediaObject", Q_ARG(bool, true)));
    QCOMPARE(window->pos(), QPoint(319, 228));
    QCOMPARE(window->size(), QSize(826, 561));
    QCOMPARE(store(videoWrite)->value(QStringLiteral("pos")).toPoint(), QPoint(30, 20));
    QCOMPARE(store(videoWrite)->value(QStringLiteral("size")).toSize(), QSize(640, 420));
}

void TestAviPlayer::mediaWithoutVideoTakesAudioLayout()
{
    // Only the size is stored on the audio read side; the position falls back to the same default
    // as the video layout.
    store(audioRead)->setValue(QStringLiteral("size"), QSize(380, 610));
    AviPlayer *window = open(recording);
    QVERIFY(waitForState(window, Phonon::PlayingState));
    QCoreApplication::processEvents();

    // Told there is no video, the window hides the picture and takes it out of the grid, keeping
    // the slider, clock and commands.
    QVERIFY(QMetaObject::invokeMethod(window, "hasVideoInMediaObject", Q_ARG(bool, false)));
    QVERIFY(picture(window)->isHidden());
    QCOMPARE(pictureCell(window), QPoint(-1, -1));
    QVERIFY(window->findChild<Phonon::SeekSlider *>()->isVisible());
    QVERIFY(timeDisplay(window)->isVisible());
    QVERIFY(command(window, "pauseAct")->isEnabled());
    QCOMPARE(window->pos(), QPoint(319, 228));
    QCOMPARE(window->size(), QSize(380, 610));
    QCOMPARE(store(typeStore)->value(QStringLiteral("playerTypeFlag")), QVariant(true));
    // The audio write side receives the size the window had just before the switch.
    QCOMPARE(store(audioWrite)->value(QStringLiteral("size")).toSize(), QSize(826, 561));

    // Back to video: the picture returns to cell (0, 0), the size to the video default and the
    // flag to false.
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
    // The window must be exposed for the synthesised double click to reach the picture.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QWidget *view = picture(window);

    QTest::mouseDClick(view, Qt::MouseButton(button));
    QTRY_COMPARE(view->isFullScreen(), toggles);
    if (!toggles) {
        // A double click with any other button leaves the picture embedded in the window.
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
    // Leaving full screen puts the picture back in its grid cell.
    QCOMPARE(pictureCell(window), QPoint(0, 0));
}

void TestAviPlayer::quitKeyDoesNothing()
{
    AviPlayer *window = open(recording);
    QPointer<AviPlayer> alive(window);
    // The window must be active for the key sequence to reach its shortcuts.
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The platform's standard Quit sequence; the player must neither close nor be deleted.
    QTest::keySequence(window, QKeySequence(QKeySequence::Quit));
    QCoreApplication::processEvents();
    QVERIFY(alive);
    QVERIFY(window->isVisible());
}

// Builds the application and runs each private slot as a case, one run per row of its _data slot.
QTEST_MAIN(TestAviPlayer)
#include "tst_aviplayer.moc"
