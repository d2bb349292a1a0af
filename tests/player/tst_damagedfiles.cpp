#include "aviplayer.h"
#include "playbackwatch.h"
#include "playertestsupport.h"
#include "testsupport.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

#include <phonon/MediaObject>

using namespace PlayerTest;

namespace {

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

// Files that do not play whole: what cannot be played is refused with its reason, and a
// damaged recording plays what it holds.
class TestDamagedFiles : public PlayerFixture
{
    Q_OBJECT

private slots:
    void unplayableFilesAreReported_data();
    void unplayableFilesAreReported();
    void damagedRecordingPlaysWhatItHolds_data();
    void damagedRecordingPlaysWhatItHolds();
    void onlyRegularFilesAreOpened_data();
    void onlyRegularFilesAreOpened();
};

void TestDamagedFiles::unplayableFilesAreReported_data()
{
    QTest::addColumn<QString>("file");
    const QString text = folder.filePath(QStringLiteral("notes.avi"));
    QVERIFY(writeFile(text, "not a video at all\n"));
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

void TestDamagedFiles::unplayableFilesAreReported()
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

void TestDamagedFiles::damagedRecordingPlaysWhatItHolds_data()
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

void TestDamagedFiles::damagedRecordingPlaysWhatItHolds()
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

void TestDamagedFiles::onlyRegularFilesAreOpened_data()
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

void TestDamagedFiles::onlyRegularFilesAreOpened()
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

QTEST_MAIN(TestDamagedFiles)
#include "tst_damagedfiles.moc"
