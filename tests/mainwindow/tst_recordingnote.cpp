/*
 * Tests RecordingNote, which keeps recording paths in a file in the list files' format, and its
 * takeStock, which sorts the noted recordings into ones to list and ones to remove. initTestCase
 * makes two recordings by running a helper recorder that is killed, one after 40 frames and one
 * before any. takeStock copies, cuts or replaces these to build each case. Every test uses the
 * same note file, so each one leaves that note empty or removed for the next.
 */
#include "recordingnote.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The note of open recordings and what a start makes of the recordings it names.
class TestRecordingNote : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void notedUntilRemoved();
    void damagedNoteGivesWhatItHolds();
    void takeStock_data();
    void takeStock();

private:
    // The same path for every test, which is why each test clears what it noted.
    QString noteFile() const { return scratch.filePath(QStringLiteral("data/OpenRecordings.db")); }
    // A recording of the program's recorder killed after that many frames.
    static bool writeKilled(const QString &file, int frames);

    // Lasts the whole run, holding the note and the two killed recordings that the stock tests
    // copy.
    QTemporaryDir scratch;
    QString killed;
    QString killedEmpty;
};

bool TestRecordingNote::writeKilled(const QString &file, int frames)
{
    QProcess writer;
    writer.start(QStringLiteral(WRITEKILLED), {file, QString::number(frames)});
    // Success means the helper ended by crashing, as a killed process does, within a minute; a
    // normal exit or a timeout fails.
    return writer.waitForFinished(60000) && writer.exitStatus() == QProcess::CrashExit;
}

void TestRecordingNote::initTestCase()
{
    QVERIFY(scratch.isValid());
    killed = scratch.filePath(QStringLiteral("killed.avi"));
    QVERIFY(writeKilled(killed, 40));
    killedEmpty = scratch.filePath(QStringLiteral("killed-empty.avi"));
    QVERIFY(writeKilled(killedEmpty, 0));
    // The headers' size, and nothing more.
    QVERIFY(QFileInfo(killedEmpty).size() > 1000);
    // The recording killed after 40 frames must be well beyond the headers' size, so it has frame
    // data on disk.
    QVERIFY(QFileInfo(killed).size() > QFileInfo(killedEmpty).size() + 10000);
}

void TestRecordingNote::notedUntilRemoved()
{
    // add notes a path only once and writes the file at once, so a new RecordingNote on the same
    // file reads the paths back; remove drops the given paths and deletes the file once none are
    // left.
    RecordingNote note(noteFile());
    QString error;
    QVERIFY(note.add(QStringLiteral("/v/a.avi"), &error));
    QVERIFY(note.add(QStringLiteral("/v/b b.avi"), &error));
    QVERIFY(note.add(QStringLiteral("/v/a.avi"), &error));
    QCOMPARE(RecordingNote(noteFile()).recordings(), QStringList({"/v/a.avi", "/v/b b.avi"}));
    // In the list files' form.
    QCOMPARE(readFile(noteFile()), ListFileBytes::be32(2) + ListFileBytes::record("/v/a.avi")
                                       + ListFileBytes::record("/v/b b.avi"));

    // A path that was never noted is skipped without error.
    note.remove({QStringLiteral("/v/a.avi"), QStringLiteral("/v/never noted.avi")});
    QCOMPARE(note.recordings(), QStringList({"/v/b b.avi"}));
    note.remove({QStringLiteral("/v/b b.avi")});
    QVERIFY(note.recordings().isEmpty());
    QVERIFY(!QFileInfo::exists(noteFile()));

    // A note that cannot be written says why.
    RecordingNote unwritable(scratch.filePath(QStringLiteral("killed.avi/note.db")));
    // The note's folder would be the file killed.avi, so writing fails and error is filled in.
    QVERIFY(!unwritable.add(QStringLiteral("/v/a.avi"), &error));
    QVERIFY(!error.isEmpty());
}

// Even with damaged bytes between them, the two well-formed records are read back in order.
void TestRecordingNote::damagedNoteGivesWhatItHolds()
{
    writeFile(noteFile(), ListFileBytes::be32(3) + ListFileBytes::record("/v/a.avi")
                              + QByteArray("\xff\xff\x00\x10garbage", 11)
                              + ListFileBytes::record("/v/b.avi"));
    QCOMPARE(RecordingNote(noteFile()).recordings(), QStringList({"/v/a.avi", "/v/b.avi"}));
    // Removed so later tests start without a note.
    QFile::remove(noteFile());
}

// listed means takeStock returns the video for listing; kept means the video path still exists
// afterwards. A recording with frames is listed. One without a whole frame is removed with its
// still. Text, a link or a folder stays in place and is not listed.
void TestRecordingNote::takeStock_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<bool>("kept");

    QTest::newRow("killed while recording") << "killed" << true << true;
    QTest::newRow("closed whole") << "closed" << true << true;
    QTest::newRow("killed before its first frame") << "killed empty" << false << false;
    QTest::newRow("cut off inside its first frame") << "cut in frame" << false << false;
    QTest::newRow("cut off before its headers") << "nothing written" << false << false;
    QTest::newRow("gone") << "gone" << false << false;
    QTest::newRow("not a video") << "text" << false << true;
    QTest::newRow("a link to a recording") << "link" << false << true;
    QTest::newRow("a folder") << "folder" << false << true;
}

void TestRecordingNote::takeStock()
{
    QFETCH(QString, kind);
    QFETCH(bool, listed);
    QFETCH(bool, kept);
    QTemporaryDir videos;
    QVERIFY(videos.isValid());
    // The still shares the video's base name and is expected to go only when the video does.
    const QString video = videos.filePath(QStringLiteral("250101120000000.avi"));
    const QString still = videos.filePath(QStringLiteral("250101120000000.jpg"));
    QVERIFY(writeFile(still, jpegClaiming(QSize(320, 240))));
    if (kind == QLatin1String("killed")) {
        QVERIFY(QFile::copy(killed, video));
    } else if (kind == QLatin1String("closed")) {
        QVERIFY(writeClip(video, 5, cv::Size(64, 48)));
    } else if (kind == QLatin1String("killed empty")) {
        QVERIFY(QFile::copy(killedEmpty, video));
    } else if (kind == QLatin1String("cut in frame")) {
        // Up to the middle of the first frame's data.
        const QByteArray bytes = readFile(killed);
        // Finds the first "00dc" chunk after "movi", which holds the first frame's data.
        const int frame = bytes.indexOf("00dc", bytes.indexOf("movi"));
        QVERIFY(frame > 0);
        // A little-endian size follows the four-byte tag, so the data starts 8 bytes in, and
        // keeping half of it cuts the frame. For example, a chunk at 5000 with size 3000 is cut at
        // 5000 + 8 + 1500 = 6508.
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + frame + 4);
        QVERIFY(writeFile(video, bytes.left(frame + 8 + int(size) / 2)));
    } else if (kind == QLatin1String("nothing written")) {
        QVERIFY(writeFile(video, QByteArray()));
    } else if (kind == QLatin1String("text")) {
        QVERIFY(writeFile(video, "not a video at all, whatever its name says"));
    } else if (kind == QLatin1String("link")) {
        // A symbolic link to the recording without frames; below, isSymLink counts the link itself
        // as kept.
        QVERIFY(QFile::link(killedEmpty, video));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(video));
    }
    // An unnoted recording without frames; it must survive, showing that takeStock only touches
    // noted paths.
    const QString unnoted = videos.filePath(QStringLiteral("250101120000001.avi"));
    QVERIFY(QFile::copy(killedEmpty, unnoted));

    RecordingNote note(noteFile());
    QString error;
    QVERIFY(note.add(video, &error));
    const RecordingNote::Found found = note.takeStock();
    QCOMPARE(found.toList, listed ? QStringList(video) : QStringList());
    // Only a noted recording without a frame goes, with its still; nothing else is touched.
    const bool removed = !listed && !kept && kind != QLatin1String("gone");
    QCOMPARE(found.removed, removed ? QStringList(video) : QStringList());
    QCOMPARE(QFileInfo::exists(video) || QFileInfo(video).isSymLink(), kept);
    QCOMPARE(QFileInfo::exists(still), !removed);
    QVERIFY(QFileInfo::exists(unnoted));
    QVERIFY(QFileInfo::exists(killedEmpty));
    // A recording to be listed stays noted until the list is saved with it.
    QCOMPARE(note.recordings(), listed ? QStringList(video) : QStringList());
    // Clears the note for the next data row.
    note.remove(found.toList);
}

QTEST_MAIN(TestRecordingNote)
#include "tst_recordingnote.moc"
