#include "playbackwatch.h"
#include "playertestsupport.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QtTest>

#include <phonon/AbstractMediaStream>
#include <phonon/MediaObject>
#include <phonon/VideoWidget>

#include <memory>

using namespace PlayerTest;

namespace {

// A stream that gives its first bytes and then no more, as a source that stops delivering,
// without ever telling its end.
class StalledStream : public Phonon::AbstractMediaStream
{
public:
    StalledStream(const QByteArray &bytes, int given)
        : bytes(bytes)
        , given(given)
    {
        setStreamSize(bytes.size());
        setStreamSeekable(false);
    }

protected:
    void reset() override { at = 0; }
    void needData() override
    {
        if (at >= given)
            return;
        const int length = qMin(4096, given - at);
        writeData(bytes.mid(at, length));
        at += length;
    }

private:
    const QByteArray bytes;
    const int given;
    int at = 0;
};

} // namespace

// A playback that stays at its start, or ends there at once, is stopped and told of once the
// media check has passed its source; one whose time moves on, or that the user pauses, or that
// the check refused, is not.
class TestPlaybackWatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void judgesWhatPlaysNothing_data();
    void judgesWhatPlaysNothing();

private:
    QTemporaryDir folder;
    QByteArray recorded;
    QString recording;
    QString leadsNowhere;
};

void TestPlaybackWatch::initTestCase()
{
    QVERIFY(folder.isValid());
    recording = folder.filePath(QStringLiteral("recording.avi"));
    QVERIFY(recordVideo(folder.path(), recording, 90));
    recorded = readFile(recording);
    leadsNowhere = folder.filePath(QStringLiteral("leadsnowhere.avi"));
    // The first picture shows, no other.
    QVERIFY(writeFile(leadsNowhere, withGarbageIndexes(recorded, IndexEntries::PastTheFirst)));
}

void TestPlaybackWatch::judgesWhatPlaysNothing_data()
{
    QTest::addColumn<QString>("file"); // empty: a stream that stops after three pictures
    QTest::addColumn<bool>("checkPasses");
    QTest::addColumn<bool>("userPauses");
    QTest::addColumn<bool>("reported");

    QTest::newRow("a stream that stops delivering") << QString() << true << false << true;
    QTest::newRow("an index that leads nowhere") << leadsNowhere << true << false << true;
    QTest::newRow("a recording") << recording << true << false << false;
    QTest::newRow("refused by the check") << leadsNowhere << false << false << false;
    QTest::newRow("paused by the user at its start") << recording << true << true << false;
}

void TestPlaybackWatch::judgesWhatPlaysNothing()
{
    QFETCH(QString, file);
    QFETCH(bool, checkPasses);
    QFETCH(bool, userPauses);
    QFETCH(bool, reported);

    // The stream, the picture and what the signals fill outlive the player.
    const int given = endOfFrames(recorded, 3);
    QVERIFY(given > 0);
    StalledStream stream(recorded, given);
    Phonon::VideoWidget picture;
    QList<Phonon::MediaSource> told;
    QStringList reasons;
    bool playing = false;
    auto player = std::make_unique<Phonon::MediaObject>();
    Phonon::createPath(player.get(), &picture);
    PlaybackWatch watch(player.get());
    connect(&watch, &PlaybackWatch::unplayable, this,
            [&](const Phonon::MediaSource &what, const QString &reason) {
                told.append(what);
                reasons.append(reason);
            });

    const Phonon::MediaSource source = file.isEmpty()
                                           ? Phonon::MediaSource(&stream)
                                           : Phonon::MediaSource(QUrl::fromLocalFile(file));
    watch.watch(source);
    if (checkPasses)
        watch.sourcePlayable(source);
    else
        watch.sourceUnplayable(source);
    // Connected after the watch, whose slot so runs first.
    connect(player.get(), &Phonon::MediaObject::stateChanged, this,
            [&playing](Phonon::State state) { playing |= state == Phonon::PlayingState; });
    player->setCurrentSource(source);
    player->play();
    if (userPauses) {
        // Once the watch has been told of the play.
        QTRY_VERIFY_WITH_TIMEOUT(playing, 15000);
        player->pause();
    }

    QTRY_VERIFY_WITH_TIMEOUT(!watch.isWatching(), 15000);
    QCOMPARE(told.size(), int(reported));
    if (!reported)
        return;
    QCOMPARE(reasons, QStringList{QStringLiteral("The file holds no picture that can be shown.")});
    QVERIFY(told.first() == source);
    // What stayed at its start was stopped there.
    QTRY_COMPARE_WITH_TIMEOUT(player->state(), Phonon::StoppedState, 10000);
}

QTEST_MAIN(TestPlaybackWatch)
#include "tst_playbackwatch.moc"
