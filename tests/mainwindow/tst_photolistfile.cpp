/*
 * Tests PhotoListFile through PhotoView objects made by the fixture. It covers the saved layout (a
 * big-endian 32-bit count, then a path string and a note string for each entry), loading of
 * missing, short, long and damaged files, keeping a damaged file under a .damaged name, and the
 * delayed writes after changes. Each test works in the fixture's data folder and compares file
 * bytes with ones built from be32() and record(). answerer->texts holds the texts of the messages
 * shown to the user, so its size tells how often the user was told something.
 */
#include "photolistentry.h"
#include "photolistfile.h"
#include "photolistfixture.h"
#include "photoview.h"
#include "testsupport.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

using ListFileBytes::be32;
using ListFileBytes::record;

// A list's file (PhotoListFile) as the list reads and writes it: its layout, damaged and long
// files, and the writes after changes and at the end.
class TestPhotoListFile : public PhotoListFixture
{
    Q_OBJECT

private slots:
    void entryStreamRoundTrip();
    void saveLayoutIsByteExact();
    void emptyListSavesCountOnly();
    void savedAtDestruction();
    void loadList_data();
    void loadList();
    void longListFollowsInItsOrder_data();
    void longListFollowsInItsOrder();
    void damagedListFile_data();
    void damagedListFile();
    void damagedListKeptUnderAFreeName();
    void damagedListThatCannotBeKeptIsNotWritten();
    void randomGarbageNeverHangs();
    void hugeLengthIsRefusedBeforeReading();
    void unwritableListWarns_data();
    void unwritableListWarns();
    void saveReplacesListWithoutLeftovers();
    void failedWriteKeepsOldList();
    void changesAreWrittenSoon();
    void unwritableListWarnsOnceWhileRunning();
};

// Writing one entry gives exactly record()'s bytes. Reading them back restores the path, leaves
// the note null and uses up the stream.
void TestPhotoListFile::entryStreamRoundTrip()
{
    QByteArray bytes;
    {
        // The stream lives only in this block, so its writing is finished before bytes is
        // compared.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The 'ä' checks that the stream and record() agree on a character outside ASCII.
        PhotoListEntry entry(QStringLiteral("/x/ä.jpg"));
        out << entry;
    }
    QCOMPARE(bytes, record(QStringLiteral("/x/ä.jpg")));

    QDataStream in(bytes);
    PhotoListEntry read;
    // A default entry starts with an empty path, so the later compare shows that the read set it.
    QVERIFY(read.filePath().isEmpty());
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read.filePath(), QStringLiteral("/x/ä.jpg"));
    // The null note that record() writes is read back as null, not as an empty string.
    QVERIFY(read.note.isNull());
    QVERIFY(in.atEnd());
}

void TestPhotoListFile::saveLayoutIsByteExact()
{
    // The save itself has to create the data folder.
    QVERIFY(!QFileInfo::exists(dataFolder()));
    {
        const auto view = makeView();
        view->addFile(photos.at(0));
        // This file does not exist and gets no record, so the count says 4 while only three
        // records follow.
        view->addFile(photo(QStringLiteral("gone.jpg")));
        view->addFile(photos.at(5));
        view->addFile(pictures.path()); // a folder counts as existing
        QVERIFY(view->saveList());
        // The fixture's photoListFile() is the name the view itself reports.
        QCOMPARE(view->listFileName(), photoListFile());
        // Bytes 0 to 3 are the count and bytes 4 to 7 are the first path's length, so offset 8 is
        // the path's first character.
        const QByteArray expected
            = be32(4) + record(photos.at(0)) + record(photos.at(5)) + record(pictures.path());
        QCOMPARE(readFile(photoListFile()), expected);
        // The note is the null string: every record ends with FF FF FF FF.
        QVERIFY(expected.endsWith(QByteArray(4, char(0xFF))));
        // The first string is the path, UTF-16 big-endian: '/' is 00 2F.
        QCOMPARE(expected.mid(8, 2), QByteArray("\x00\x2F", 2));
    }

    // Another object name gives another file in the same folder.
    const auto videos = makeView(QStringLiteral("VideolistView"));
    // Even an empty list is written, to a file named after the view's object name.
    QVERIFY(videos->saveList());
    QVERIFY(QFileInfo::exists(dataFolder() + QStringLiteral("/VideolistView.db")));
}

void TestPhotoListFile::emptyListSavesCountOnly()
{
    const auto view = makeView();
    QVERIFY(view->saveList());
    // An empty list is four zero bytes: the count 0 and no records.
    QCOMPARE(readFile(photoListFile()), QByteArray(4, '\0'));
}

void TestPhotoListFile::savedAtDestruction()
{
    {
        const auto view = makeView();
        // Loading with no file there succeeds and lists nothing.
        QVERIFY(view->loadList());
        QCOMPARE(view->model()->rowCount(), 0);
        view->addFile(photos.at(1));
    }
    // The view went out of scope just above, so only its destructor can have written this file,
    // and it said nothing.
    QCOMPARE(readFile(photoListFile()), be32(1) + record(photos.at(1)));
    QVERIFY(answerer->texts.isEmpty());

    const auto again = makeView();
    again->loadList();
    QCOMPARE(listedPaths(*again), QStringList({photos.at(1)}));
}

// Each row gives whether the list file exists, its bytes, and the paths listed after loading.
void TestPhotoListFile::loadList_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");

    const QString a = photos.at(0), b = photos.at(1), c = photos.at(2), u = photos.at(5);
    const QString missing = photo(QStringLiteral("deleted while closed.jpg"));
    QTest::newRow("no list file") << false << QByteArray() << QStringList();
    QTest::newRow("empty file") << true << QByteArray() << QStringList();
    QTest::newRow("count only") << true << be32(0) << QStringList();
    // The count is no limit here: five are claimed and three are present, and all three are
    // listed.
    QTest::newRow("count 5, 3 records")
        << true << be32(5) + record(a) + record(b) + record(u) << QStringList({a, b, u});
    // A count of 0 followed by records still lists the records.
    QTest::newRow("count 0, records")
        << true << be32(0) + record(a) + record(b) << QStringList({a, b});
    // Files that are gone since the last run are dropped on load.
    QTest::newRow("missing file dropped")
        << true << be32(3) + record(a) + record(missing) + record(c) << QStringList({a, c});
    // Count 3 but only two records: the null path is skipped and reading goes on with b.
    QTest::newRow("null path goes on with the next")
        << true << be32(3) + record(QString()) + record(b) << QStringList({b});
    QTest::newRow("empty path dropped")
        << true << be32(2) + record(QStringLiteral("")) + record(c) << QStringList({c});
    // Duplicates are kept, not merged.
    QTest::newRow("same path twice")
        << true << be32(2) + record(a) + record(a) << QStringList({a, a});
    // A count with nothing after it ends the list quietly: loadList expects no message for this
    // row.
    QTest::newRow("count and nothing else") << true << be32(7) << QStringList();
    // Here the first note is a real string, so the first entry keeps it and the second entry's
    // note stays null.
    QTest::newRow("note read back")
        << true << be32(1) + ListFileBytes::string(a) + ListFileBytes::string("a note") + record(b)
        << QStringList({a, b});
}

void TestPhotoListFile::loadList()
{
    QFETCH(bool, fileExists);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    if (fileExists) {
        // Only when a file is written is the folder made here, so the row without a file checks
        // that loading creates the folder.
        QDir().mkpath(dataFolder());
        writeFile(photoListFile(), bytes);
    }

    const auto view = makeView();
    QVERIFY(view->loadList());
    QVERIFY(QFileInfo(dataFolder()).isDir());
    QCOMPARE(listedPaths(*view), expected);
    // Only the note row checks notes, and it is picked by its data tag.
    if (QByteArray(QTest::currentDataTag()) == "note read back") {
        QCOMPARE(view->entries.at(0)->note, QStringLiteral("a note"));
        QVERIFY(view->entries.at(1)->note.isNull());
    }
    // Each item's tooltip is its path.
    QCOMPARE(itemToolTips(*view), expected);
    QVERIFY(answerer->texts.isEmpty());
    QVERIFY(!QApplication::overrideCursor());

    // The next save counts what is listed and keeps the order and the notes.
    QVERIFY(view->saveList());
    // The saved count is what was listed, not what the file claimed: for "count 5, 3 records" it
    // is 3.
    QByteArray saved = be32(quint32(expected.size()));
    for (const PhotoListEntry *entry : view->entries)
        saved += ListFileBytes::string(entry->filePath()) + ListFileBytes::string(entry->note);
    QCOMPARE(readFile(photoListFile()), saved);
}

void TestPhotoListFile::longListFollowsInItsOrder_data()
{
    // The column says what happens right after loadList returns: nothing, an add, a save, or
    // closing and reopening.
    QTest::addColumn<QString>("then");
    QTest::newRow("listed by itself") << QString();
    QTest::newRow("photo added at once") << QStringLiteral("add");
    QTest::newRow("saved at once") << QStringLiteral("save");
    QTest::newRow("list closed at once") << QStringLiteral("close");
}

// A list file too long to be read before the window shows: what it holds follows, in its order,
// without the files that are gone, and before anything is added or saved.
void TestPhotoListFile::longListFollowsInItsOrder()
{
    QFETCH(QString, then);
    const QString missing = photo(QStringLiteral("deleted while closed.jpg"));
    // Every fifth record is the missing file, so index i % 5 == 1 never goes into expected.
    const QStringList cycle = {photos.at(0), missing, photos.at(5), photos.at(1), photos.at(2)};
    // A count placeholder, replaced once the number of kept entries is known.
    QByteArray bytes = be32(0);
    QStringList expected;
    // Records are added until the file is more than four times what is read at once, so the rest
    // has to follow after loadList returns.
    for (int i = 0; bytes.size() <= 4 * PhotoListFile::readAtOnceBytes; ++i) {
        bytes += record(cycle.at(i % cycle.size()));
        if (i % cycle.size() != 1)
            expected << cycle.at(i % cycle.size());
    }
    // The count is set to the number of present files, so it matches what a later save writes.
    bytes.replace(0, 4, be32(quint32(expected.size())));
    QDir().mkpath(dataFolder());
    writeFile(photoListFile(), bytes);

    auto view = makeView();
    QVERIFY(view->loadList());
    if (then == QLatin1String("add")) {
        // The compare straight after addFile requires the whole file to be listed before the new
        // photo is appended.
        view->addFile(photos.at(3));
        expected << photos.at(3);
        QCOMPARE(listedPaths(*view), expected);
    } else if (then == QLatin1String("save")) {
        // Likewise, a save right away must already hold the whole list, or it would cut the file
        // short.
        QVERIFY(view->saveList());
        QCOMPARE(listedPaths(*view), expected);
    } else if (then == QLatin1String("close")) {
        // Closing mid-load and reopening must neither lose the unread rest nor save a part of the
        // list over it.
        view.reset();
        view = makeView();
        QVERIFY(view->loadList());
    }
    // QTRY waits for the part that loads in the background in the row where nothing else happens.
    QTRY_COMPARE(listedPaths(*view), expected);
    QCOMPARE(itemToolTips(*view), expected);
    QVERIFY(answerer->texts.isEmpty());
    QVERIFY(!QApplication::overrideCursor());

    // The save then holds exactly the kept paths, each with a null note.
    QVERIFY(view->saveList());
    QByteArray saved = be32(quint32(expected.size()));
    for (const QString &path : qAsConst(expected))
        saved += record(path);
    QCOMPARE(readFile(photoListFile()), saved);
}

void TestPhotoListFile::damagedListFile_data()
{
    // Each row gives the bytes of a damaged file and the paths still recovered from it, in order.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");

    const QString a = photos.at(0), b = photos.at(1), c = photos.at(2), d = photos.at(3),
                  e = photos.at(4);
    // good promises three entries but holds only two, so every row goes on after a complete second
    // record.
    const QByteArray good = be32(3) + record(a) + record(b);
    // The third of five with an odd length: the two after it are found again.
    QByteArray oddThird = record(c);
    // An odd byte length cannot be whole UTF-16 characters, so this record is damaged and reading
    // picks up again at d.
    oddThird.replace(0, 4, be32(quint32(c.size() * 2 - 1)));
    QTest::newRow("odd length in the middle")
        << be32(5) + record(a) + record(b) + oddThird + record(d) + record(e)
        << QStringList({a, b, d, e});
    // Junk right after the count: the reader searches forward and finds c and d.
    QTest::newRow("garbage before the first record")
        << be32(2) + QByteArray("\x01\x02\x03garbage", 10) + record(c) + record(d)
        << QStringList({c, d});
    // A length near 4 GB is far beyond the file, so the reader moves on and finds the last a,
    // giving a, b, a.
    QTest::newRow("huge path length")
        << good + be32(0xFFFFFFF0u) + QByteArray(64, 'x') + record(a) << QStringList({a, b, a});
    // The too-long note loses its whole entry, path a included, and then e is found.
    QTest::newRow("huge note length")
        << good + ListFileBytes::string(a) + be32(0x7FFFFFFEu) + QByteArray(64, 'x') + record(e)
        << QStringList({a, b, e});
    // 1000 bytes are claimed and 998 are present, so nothing after the first two is listed.
    QTest::newRow("length beyond the end")
        << good + be32(1000) + QByteArray(998, 'x') << QStringList({a, b});
    // A cut anywhere inside a record loses only that record.
    QTest::newRow("cut off inside the path")
        << good + ListFileBytes::string(a).left(20) << QStringList({a, b});
    QTest::newRow("cut off inside the note")
        << good + ListFileBytes::string(a) + ListFileBytes::string("note").left(6)
        << QStringList({a, b});
    QTest::newRow("cut off inside a length field")
        << good + QByteArray("\x00\x00", 2) << QStringList({a, b});
    QTest::newRow("cut off before the note")
        << good + ListFileBytes::string(a) << QStringList({a, b});
    // Seven bytes is odd, so the string is skipped and c is found after it.
    QTest::newRow("odd length") << good + be32(7) + QByteArray(7, 'x') + record(c)
                                << QStringList({a, b, c});
    // Three bytes cannot hold the count, which counts as damage with nothing read.
    QTest::newRow("cut off count") << QByteArray("\x00\x00\x01", 3) << QStringList();
    // Within the file but longer than any path or note.
    QTest::newRow("oversized field")
        << good + be32(4 * 1024 * 1024) + QByteArray(4 * 1024 * 1024, 0) + record(d)
        << QStringList({a, b, d});
}

void TestPhotoListFile::damagedListFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QDir().mkpath(dataFolder());
    writeFile(photoListFile(), bytes);
    // The copy of the damaged file sits beside it, with ".damaged" appended.
    const QString kept = photoListFile() + QStringLiteral(".damaged");

    {
        const auto view = makeView();
        QVERIFY(view->loadList());
        // A long one is listed while the window is up; one of megabytes is searched byte by
        // byte for the entries after its damage.
        QTRY_COMPARE_WITH_TIMEOUT(listedPaths(*view), expected, 60000);
        QCOMPARE(itemToolTips(*view), expected);
        QVERIFY(!QApplication::overrideCursor());
        // Said once, and the damaged file is kept as it was before anything is written.
        QCOMPARE(answerer->texts,
                 QStringList{QStringLiteral("The list file %1 is damaged: %2 entries could be "
                                            "read from it. The damaged file is kept as %3.")
                                 .arg(photoListFile(), QString::number(expected.size()), kept)});
        QCOMPARE(readFile(kept), bytes);
        // Saving now replaces the damaged file with the recovered entries.
        QVERIFY(view->saveList());
    }
    // The save leaves the kept copy untouched.
    QCOMPARE(readFile(kept), bytes);
    QByteArray saved = be32(quint32(expected.size()));
    for (const QString &path : expected)
        saved += record(path);
    QCOMPARE(readFile(photoListFile()), saved);

    // What was saved reads whole: nothing more is kept or said.
    const auto again = makeView();
    QVERIFY(again->loadList());
    QCOMPARE(listedPaths(*again), expected);
    QCOMPARE(answerer->texts.size(), 1);
    // Only the list and one copy remain, so the saves leave no temporary files behind.
    QCOMPARE(QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"PhotolistView.db", "PhotolistView.db.damaged"}));
}

void TestPhotoListFile::damagedListKeptUnderAFreeName()
{
    QDir().mkpath(dataFolder());
    // A .damaged file already exists, so the new copy must not overwrite it and gets "-2"
    // appended.
    const QString older = photoListFile() + QStringLiteral(".damaged");
    writeFile(older, "kept at an earlier start");
    // Count 2 with one good record, then a three-byte string whose odd length ends the file in
    // damage.
    const QByteArray bytes = be32(2) + record(photos.at(0)) + be32(3) + QByteArray(3, 'x');
    writeFile(photoListFile(), bytes);
    {
        const auto view = makeView();
        QVERIFY(view->loadList());
        QCOMPARE(listedPaths(*view), QStringList{photos.at(0)});
    }
    QCOMPARE(readFile(older), QByteArray("kept at an earlier start"));
    QCOMPARE(readFile(older + QStringLiteral("-2")), bytes);
    // On destruction, the one recovered entry is saved over the damaged list.
    QCOMPARE(readFile(photoListFile()), be32(1) + record(photos.at(0)));
    QCOMPARE(answerer->texts.size(), 1);
    QVERIFY(answerer->texts.at(0).endsWith(older + QStringLiteral("-2.")));
}

void TestPhotoListFile::damagedListThatCannotBeKeptIsNotWritten()
{
    QDir().mkpath(dataFolder());
    // The 300 bytes put the file over the 64-byte size limit, so the copy cannot be written.
    const QByteArray bytes = be32(2) + record(photos.at(0)) + be32(3) + QByteArray(300, 'x');
    writeFile(photoListFile(), bytes);
    {
        const auto view = makeView();
        {
            // No room for the copy.
            FileSizeLimit limit(64);
            QVERIFY(limit.isActive());
            QVERIFY(view->loadList());
        }
        QCOMPARE(listedPaths(*view), QStringList{photos.at(0)});
        view->addFile(photos.at(1));
        // With no copy kept, the save is refused even after a change, and the destructor does not
        // write either.
        QVERIFY(!view->saveList());
    }
    // The refused saves add no message of their own.
    QCOMPARE(answerer->texts.size(), 1);
    const QString start
        = QStringLiteral("The list file %1 is damaged and cannot be kept as %1.damaged: ")
              .arg(photoListFile());
    QVERIFY2(answerer->texts.at(0).startsWith(start), qPrintable(answerer->texts.at(0)));
    QVERIFY(
        answerer->texts.at(0).endsWith(QStringLiteral(". The list will not be saved over it.")));
    // The damaged file stays byte for byte as it was.
    QCOMPARE(readFile(photoListFile()), bytes);
    QCOMPARE(QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"PhotolistView.db"}));
}

void TestPhotoListFile::randomGarbageNeverHangs()
{
    QDir().mkpath(dataFolder());
    const QByteArray good = be32(2) + record(photos.at(0)) + record(photos.at(1));
    // A fixed seed makes the rounds the same on every run.
    QRandomGenerator random(4711);
    for (int round = 0; round < 200; ++round) {
        // Between 1 and 4095 random bytes go between the good records and the final one.
        QByteArray garbage(int(random.bounded(1, 4096)), Qt::Uninitialized);
        for (char &byte : garbage)
            byte = char(random.bounded(256));
        // Some rounds make a length field small enough to be taken as one.
        if (round % 2)
            garbage[0] = garbage[1] = 0;
        writeFile(photoListFile(), good + garbage + record(photos.at(2)));

        const auto view = makeView();
        QVERIFY(view->loadList());
        // What comes after the garbage is found again.
        QVERIFY(view->entries.size() >= 3);
        QCOMPARE(listedPaths(*view).mid(0, 2), QStringList({photos.at(0), photos.at(1)}));
        QCOMPARE(listedPaths(*view).last(), photos.at(2));
        // The model's rows stay in step with the entries after recovery.
        QCOMPARE(view->model()->rowCount(), view->entries.size());
    }
}

void TestPhotoListFile::hugeLengthIsRefusedBeforeReading()
{
    // The stream claims a string of 4 GB - 2 bytes; the entry is left as it was and the
    // stream stops at the length field.
    QByteArray bytes = be32(0xFFFFFFFEu) + QByteArray(16, 'x');
    // A QBuffer, rather than the byte array, lets the read position be checked.
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QDataStream in(&buffer);
    PhotoListEntry entry(QStringLiteral("/kept.jpg"));
    in >> entry;
    QVERIFY(in.status() != QDataStream::Ok);
    QCOMPARE(entry.filePath(), QStringLiteral("/kept.jpg"));
    QCOMPARE(buffer.pos(), qint64(0));
}

void TestPhotoListFile::unwritableListWarns_data()
{
    QTest::addColumn<bool>("folderBlocked");
    QTest::newRow("data folder cannot be made") << true;
    QTest::newRow("list name taken by a folder") << false;
}

void TestPhotoListFile::unwritableListWarns()
{
    QFETCH(bool, folderBlocked);
    // Root ignores folder permissions, so the path is blocked instead.
    const QString blocker
        = folderBlocked ? data.filePath(QStringLiteral("Tarquel")) : photoListFile();
    if (folderBlocked) {
        // Removed first, in case the path exists as a folder.
        QDir(blocker).removeRecursively();
        writeFile(blocker, "not a folder");
    } else {
        QVERIFY(QDir().mkpath(blocker));
    }

    {
        const auto view = makeView();
        view->addFile(photos.at(0));
        QVERIFY(!view->saveList());
        QCOMPARE(answerer->texts.size(), 1);
        const QString text = answerer->texts.at(0);
        QVERIFY2(text.startsWith(QStringLiteral("Cannot write file %1: ").arg(photoListFile())),
                 qPrintable(text));
        QVERIFY(text.endsWith(QLatin1Char('.')));
        // Text must follow the colon, so the reason for the failure is included.
        QVERIFY(text.size()
                > QStringLiteral("Cannot write file %1: .").arg(photoListFile()).size());
    }
    // The destructor's save warns again and then the list goes.
    QCOMPARE(answerer->texts.size(), 2);

    // Neither save changed the blocker.
    if (folderBlocked)
        QCOMPARE(readFile(blocker), QByteArray("not a folder"));
    else
        QVERIFY(QFileInfo(blocker).isDir());
    // Both removals are made because the blocker is a file in one row and a folder in the other;
    // later tests then find the path free.
    QFile::remove(blocker);
    QDir(blocker).removeRecursively();
}

void TestPhotoListFile::saveReplacesListWithoutLeftovers()
{
    QDir().mkpath(dataFolder());
    writeFile(photoListFile(), be32(9) + record(photos.at(2)));
    const auto view = makeView();
    // The view never calls loadList, so its save holds only what it was given and replaces the old
    // file entirely.
    view->addFile(photos.at(3));
    QVERIFY(view->saveList());
    QCOMPARE(readFile(photoListFile()), be32(1) + record(photos.at(3)));
    // No temporary or backup file is left beside the list.
    QCOMPARE(QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"PhotolistView.db"}));
}

void TestPhotoListFile::failedWriteKeepsOldList()
{
    QDir().mkpath(dataFolder());
    const QByteArray old = be32(1) + record(photos.at(4));
    writeFile(photoListFile(), old);
    const auto view = makeView();
    // Fifty records need far more than the 64 bytes the limit allows.
    for (int i = 0; i < 50; ++i)
        view->addFile(photos.at(i % 5));

    // A file-size limit makes the write itself fail once the file is open.
    bool saved_ok = true;
    {
        FileSizeLimit limit(64);
        QVERIFY(limit.isActive());
        saved_ok = view->saveList();
    }

    QVERIFY(!saved_ok);
    QCOMPARE(answerer->texts.size(), 1);
    QVERIFY(answerer->texts.at(0).startsWith(
        QStringLiteral("Cannot write file %1: ").arg(photoListFile())));
    // The old file is intact and nothing else is left, so the failed write did not touch the list
    // in place.
    QCOMPARE(readFile(photoListFile()), old);
    QCOMPARE(QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"PhotolistView.db"}));
}

void TestPhotoListFile::changesAreWrittenSoon()
{
    const auto view = makeView();
    // Shown so that the key press below reaches the view.
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    QByteArray expected = be32(30);
    for (int i = 0; i < 30; ++i) {
        view->addFile(photos.at(i % 5));
        expected += record(photos.at(i % 5));
    }
    // A burst is written once, after it, not at every change.
    QVERIFY(!QFileInfo::exists(photoListFile()));
    // The 10 s timeout allows for the delay before the write.
    QTRY_COMPARE_WITH_TIMEOUT(readFile(photoListFile()), expected, 10000);

    // Removing is a change too.
    view->selectionModel()->select(
        QItemSelection(view->model()->index(0, 0), view->model()->index(27, 0)),
        QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(view.get(), Qt::Key_Delete);
    QCOMPARE(view->entries.size(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(readFile(photoListFile()),
                              be32(2) + record(photos.at(3)) + record(photos.at(4)), 10000);
    QCOMPARE(answerer->texts.size(), 1);
}

void TestPhotoListFile::unwritableListWarnsOnceWhileRunning()
{
    // The list's name is taken by a folder, so no list file can be written.
    QVERIFY(QDir().mkpath(photoListFile()));
    const auto view = makeView();
    view->addFile(photos.at(0));
    // The first failed write after a change warns the user.
    QTRY_COMPARE_WITH_TIMEOUT(answerer->texts.size(), 1, 10000);
    QVERIFY(answerer->texts.at(0).startsWith(
        QStringLiteral("Cannot write file %1: ").arg(photoListFile())));
    // The view's PhotoListFile child reports each write with written(bool).
    auto *listFile = view->findChild<PhotoListFile *>();
    QVERIFY(listFile);
    QSignalSpy written(listFile, &PhotoListFile::written);
    view->addFile(photos.at(1));
    QVERIFY(written.wait(10000));
    // The write failed again (false), yet no second message is shown.
    QCOMPARE(written.at(0).at(0).toBool(), false);
    QCOMPARE(answerer->texts.size(), 1);

    // Once the list can be written again, it is, without a word.
    QVERIFY(QDir(photoListFile()).removeRecursively());
    // The next change writes the whole list, with no message.
    view->addFile(photos.at(2));
    QTRY_COMPARE_WITH_TIMEOUT(
        readFile(photoListFile()),
        be32(3) + record(photos.at(0)) + record(photos.at(1)) + record(photos.at(2)), 10000);
    QCOMPARE(answerer->texts.size(), 1);
}

QTEST_MAIN(TestPhotoListFile)
#include "tst_photolistfile.moc"
