/*
 * Tests moves into the desktop trash. A moved file must leave its place and land in the home trash
 * under XDG_DATA_HOME, or in a drive's own trash, with an info file that can be read by the
 * format's rules and used to restore the file. Each case gets fresh data and work folders on one
 * device. Helpers parse info files independently of the code under test, list folders including
 * hidden entries, and run each move on a detached thread with a 20-second limit. checkAndRestore
 * checks the single stored file and its info, then undoes the move.
 */
#include "desktoptrash.h"
#include "testsupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// What a trash client reads of an info file, by the format's own rules: a "[Trash Info]"
// group whose Path is the original name's bytes, URL-escaped, and whose DeletionDate is
// local time as yyyy-MM-ddThh:mm:ss.
struct TrashInfo
{
    // Set only when a Path line unescaped cleanly and a DeletionDate parsed.
    bool valid = false;
    // These are raw bytes after unescaping, compared with the encoded file name rather than a
    // QString, so a wrong encoding shows as a mismatch.
    QByteArray path;
    QDateTime deleted;
};

// Returns -1 for anything that is not a hex digit, which unescape treats as a malformed escape.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Only the characters a URL may carry as they are; anything else must come as %XX.
bool unescape(const QByteArray &escaped, QByteArray *bytes)
{
    // These are the only punctuation marks allowed unescaped. A raw space, '#', '[' or any byte
    // above 127 falls through to the failure branch, so an info writer that leaves such characters
    // raw is caught.
    static const QByteArray plain = QByteArrayLiteral("-_.!~*'();/?:@&=+$,");
    bytes->clear();
    for (int i = 0; i < escaped.size(); ++i) {
        const char c = escaped.at(i);
        if (c == '%') {
            // Each digit is bounds-checked on its own, so a '%' in either of the last two
            // positions fails instead of reading past the end; for example, a trailing "%4" gives
            // low = -1.
            const int high = i + 1 < escaped.size() ? hexValue(escaped.at(i + 1)) : -1;
            const int low = i + 2 < escaped.size() ? hexValue(escaped.at(i + 2)) : -1;
            if (high < 0 || low < 0)
                return false;
            // For example, "%3A" gives 3 * 16 + 10 = 58.
            bytes->append(char(high * 16 + low));
            // Skips the two hex digits; the loop's own ++i then moves past them.
            i += 2;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                   || plain.contains(c)) {
            bytes->append(c);
        } else {
            return false;
        }
    }
    return true;
}

TrashInfo readInfo(const QString &file)
{
    TrashInfo info;
    // QByteArray::split always returns at least one element, so takeFirst has something to take
    // even for an empty file.
    QList<QByteArray> lines = readFile(file).split('\n');
    // The group header must be the very first line; any other first line leaves the info invalid.
    if (lines.isEmpty() || lines.takeFirst() != "[Trash Info]")
        return info;
    bool pathRead = false;
    for (const QByteArray &line : qAsConst(lines)) {
        // mid(5) drops "Path="; if the line appears more than once, the last one decides pathRead.
        if (line.startsWith("Path="))
            pathRead = unescape(line.mid(5), &info.path);
        else if (line.startsWith("DeletionDate="))
            info.deleted = QDateTime::fromString(QString::fromLatin1(line.mid(13)),
                                                 QStringLiteral("yyyy-MM-ddThh:mm:ss"));
    }
    // Both keys must be present and well formed; a missing or unparsable date alone makes the info
    // invalid.
    info.valid = pathRead && info.deleted.isValid();
    return info;
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                                  | QDir::System);
}

dev_t deviceOf(const QString &path)
{
    struct stat status;
    // Yields dev_t(-1) when stat fails; init and otherDrive compare or test against that value.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_dev : dev_t(-1);
}

// A move that never returns must not hold the whole run: it fails the test, and the process.
bool trashWithin(const QString &path, QString *reason)
{
    // The path is captured by value and the reason by pointer; if the move hangs, qFatal ends the
    // process before the wait returns.
    std::packaged_task<bool()> move(
        [path, reason] { return DesktopTrash::moveToTrash(path, reason); });
    std::future<bool> done = move.get_future();
    // Detached so that a hung move cannot keep the test from reaching its own timeout.
    std::thread(std::move(move)).detach();
    if (done.wait_for(std::chrono::seconds(20)) != std::future_status::ready)
        qFatal("The move of %s to the trash never returned.", qPrintable(path));
    return done.get();
}

// Repeats the stem and appends the extension; for example, ("a", 242, ".jpg") gives 242 + 4 = 246
// bytes.
QByteArray utf8Name(const char *stem, int repeat, const char *extension)
{
    QByteArray name;
    for (int i = 0; i < repeat; ++i)
        name += stem;
    return name + extension;
}

} // namespace

class TestDesktopTrash : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void homeTrash_data();
    void homeTrash();
    void sameNameTwice_data();
    void sameNameTwice();
    void failedMoveLeavesNoInfo();
    void homeTrashLinkedElsewhere();
    void otherDrive_data();
    void otherDrive();

private:
    QString homeTrashFolder() const { return data->filePath(QStringLiteral("Trash")); }
    // Checks that the trash holds exactly one file whose info names the original path, and
    // puts it back there as a trash client restores it.
    void checkAndRestore(const QString &trash, const QByteArray &listedPath,
                         const QString &original, const QByteArray &content, qint64 since);

    // Recreated for each case so every case starts with empty folders; cleanup resets work first,
    // then data.
    std::unique_ptr<QTemporaryDir> data;
    std::unique_ptr<QTemporaryDir> work;
};

void TestDesktopTrash::init()
{
    data = std::make_unique<QTemporaryDir>();
    work = std::make_unique<QTemporaryDir>();
    QVERIFY(data->isValid() && work->isValid());
    // Points the home trash at data's Trash folder for this case.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data->path()));
    // The home-trash cases need the files and the home trash on one device, so that the home trash
    // is the one used.
    QCOMPARE(deviceOf(work->path()), deviceOf(data->path()));
}

void TestDesktopTrash::cleanup()
{
    work.reset();
    data.reset();
}

void TestDesktopTrash::checkAndRestore(const QString &trash, const QByteArray &listedPath,
                                       const QString &original, const QByteArray &content,
                                       qint64 since)
{
    // Exactly one stored file is expected, and the info folder must hold nothing but its matching
    // .trashinfo.
    const QStringList files = entriesOf(trash + QStringLiteral("/files"));
    QCOMPARE(files.size(), 1);
    const QString stored = files.first();
    QCOMPARE(entriesOf(trash + QStringLiteral("/info")),
             QStringList{stored + QStringLiteral(".trashinfo")});
    // The info name adds 10 bytes for ".trashinfo" and must still fit a 255-byte file name.
    QVERIFY(QFile::encodeName(stored + QStringLiteral(".trashinfo")).size() <= 255);
    const TrashInfo info
        = readInfo(trash + QStringLiteral("/info/") + stored + QStringLiteral(".trashinfo"));
    // On failure, the message shows the info file's raw content.
    QVERIFY2(info.valid,
             readFile(trash + QStringLiteral("/info/") + stored + QStringLiteral(".trashinfo"))
                 .constData());
    QCOMPARE(info.path, listedPath);
    // since is in milliseconds, while DeletionDate has whole seconds. Dividing by 1000 and
    // allowing one second absorbs the truncation; for example, since = 1000500 gives a floor of
    // 999.
    QVERIFY(info.deleted.toSecsSinceEpoch() >= since / 1000 - 1);
    QVERIFY(info.deleted.toSecsSinceEpoch() <= QDateTime::currentSecsSinceEpoch() + 1);
    QCOMPARE(readFile(trash + QStringLiteral("/files/") + stored), content);

    // Restores the file as a trash client does: rename it back, then drop its info. The content
    // check then proves the round trip.
    QVERIFY(QFile::rename(trash + QStringLiteral("/files/") + stored, original));
    QVERIFY(
        QFile::remove(trash + QStringLiteral("/info/") + stored + QStringLiteral(".trashinfo")));
    QCOMPARE(readFile(original), content);
}

void TestDesktopTrash::homeTrash_data()
{
    QTest::addColumn<QByteArray>("name"); // UTF-8
    QTest::newRow("plain") << QByteArray("plain.jpg");
    QTest::newRow("space, umlaut, percent") << QByteArray("sp ace \xc3\xa4%.jpg");
    QTest::newRow("URL characters") << QByteArray("#a?b;c=d&e+f'g [h].jpg");
    // 246 bytes is one over the 245 that fit beside ".trashinfo", so this row must already be
    // shortened.
    QTest::newRow("246 bytes") << utf8Name("a", 242, ".jpg");
    QTest::newRow("255 bytes") << utf8Name("b", 251, ".jpg");
    // 125 two-byte characters plus ".jpg" make 254 bytes, testing a cut that must not split a
    // character.
    QTest::newRow("254 bytes of two-byte characters") << utf8Name("\xc3\xa4", 125, ".jpg");
}

void TestDesktopTrash::homeTrash()
{
    QFETCH(QByteArray, name);
    const QString original = work->filePath(QString::fromUtf8(name));
    const QByteArray content = "photo " + name;
    writeFile(original, content);
    const qint64 since = QDateTime::currentMSecsSinceEpoch();

    QString reason;
    QVERIFY2(trashWithin(original, &reason), qPrintable(reason));
    QVERIFY(!QFileInfo::exists(original));
    const QStringList stored = entriesOf(homeTrashFolder() + QStringLiteral("/files"));
    QCOMPARE(stored.size(), 1);
    // The name as it was where it fits, else cut on a character with its extension.
    if (name.size() <= 255 - 10)
        QCOMPARE(QFile::encodeName(stored.first()), name);
    else
        QVERIFY(stored.first().endsWith(QStringLiteral(".jpg")));
    // A cut in the middle of a multibyte character would decode to the replacement character.
    QVERIFY(!stored.first().contains(QChar::ReplacementCharacter));
    // The home trash records the absolute path, in the file system's encoding.
    checkAndRestore(homeTrashFolder(), QFile::encodeName(original), original, content, since);
}

void TestDesktopTrash::sameNameTwice_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("short") << QByteArray("same.jpg");
    QTest::newRow("255 bytes") << utf8Name("c", 251, ".jpg");
}

void TestDesktopTrash::sameNameTwice()
{
    QFETCH(QByteArray, name);
    QStringList originals;
    // The same name in two folders, each file holding its folder's name, so the trash must store
    // the two under distinct names.
    for (const QString &folder : {QStringLiteral("one"), QStringLiteral("two")}) {
        originals << work->filePath(folder + QLatin1Char('/') + QString::fromUtf8(name));
        writeFile(originals.last(), folder.toUtf8());
    }
    for (const QString &original : qAsConst(originals)) {
        QString reason;
        QVERIFY2(trashWithin(original, &reason), qPrintable(reason));
    }

    const QStringList stored = entriesOf(homeTrashFolder() + QStringLiteral("/files"));
    QCOMPARE(stored.size(), 2);
    // Keyed by the info path, so the check holds whichever stored name each file received.
    QMap<QByteArray, QByteArray> restored; // original path to content
    for (const QString &file : stored) {
        const TrashInfo info = readInfo(homeTrashFolder() + QStringLiteral("/info/") + file
                                        + QStringLiteral(".trashinfo"));
        QVERIFY(info.valid);
        // If two infos named the same path, one content would overwrite the other and a comparison
        // below would fail.
        restored.insert(info.path, readFile(homeTrashFolder() + QStringLiteral("/files/") + file));
    }
    QCOMPARE(restored.value(QFile::encodeName(originals.at(0))), QByteArray("one"));
    QCOMPARE(restored.value(QFile::encodeName(originals.at(1))), QByteArray("two"));
}

void TestDesktopTrash::failedMoveLeavesNoInfo()
{
    // A folder cannot go into a trash inside itself: the move fails after the info is made.
    const QString folder = work->filePath(QStringLiteral("folder.jpg"));
    // The data home lies inside the folder being trashed, so its trash would end up inside the
    // moved folder.
    const QString share = folder + QStringLiteral("/share");
    QVERIFY(QDir().mkpath(share));
    qputenv("XDG_DATA_HOME", QFile::encodeName(share));

    QString reason;
    QVERIFY(!trashWithin(folder, &reason));
    // The reason must name the trash folder that could not be written.
    QVERIFY2(reason.startsWith(
                 QStringLiteral("the trash folder %1/Trash cannot be written: ").arg(share)),
             qPrintable(reason));
    QVERIFY(QFileInfo(share).isDir());
    // Both trash subfolders stay empty, so the info made before the failed move has been removed
    // again.
    QCOMPARE(entriesOf(share + QStringLiteral("/Trash/info")), QStringList());
    QCOMPARE(entriesOf(share + QStringLiteral("/Trash/files")), QStringList());
}

void TestDesktopTrash::homeTrashLinkedElsewhere()
{
    const QString elsewhere = work->filePath(QStringLiteral("kept/Trash"));
    QVERIFY(QDir().mkpath(elsewhere));
    // The home Trash is a symbolic link to a folder elsewhere in work; the stored file and its
    // info must be found through that link.
    QVERIFY(QFile::link(elsewhere, homeTrashFolder()));
    const QString original = work->filePath(QStringLiteral("linked.jpg"));
    writeFile(original, "linked");
    const qint64 since = QDateTime::currentMSecsSinceEpoch();

    QString reason;
    QVERIFY2(trashWithin(original, &reason), qPrintable(reason));
    checkAndRestore(elsewhere, QFile::encodeName(original), original, "linked", since);
}

void TestDesktopTrash::otherDrive_data()
{
    QTest::addColumn<QString>("shared"); // what the drive has at .Trash
    QTest::addColumn<bool>("sharedUsed");
    // An empty value creates nothing at .Trash; otherDrive relies on isEmpty for this row.
    QTest::newRow("no shared trash") << "" << false;
    QTest::newRow("shared trash") << "sticky" << true;
    QTest::newRow("shared trash without the sticky bit") << "plain" << false;
    QTest::newRow("shared trash that is a link") << "link" << false;
}

void TestDesktopTrash::otherDrive()
{
    QFETCH(QString, shared);
    QFETCH(bool, sharedUsed);
    // A memory file system's mount, when it is another drive than the home trash's.
    const QString top = QStringLiteral("/dev/shm");
    // Skipped when /dev/shm is missing, shares data's device, or is not a mount of its own (it has
    // the same device as /dev).
    if (deviceOf(top) == dev_t(-1) || deviceOf(top) == deviceOf(data->path())
        || deviceOf(top) == deviceOf(QStringLiteral("/dev")))
        QSKIP("No mounted file system apart from the home trash's to try a drive's trash on");
    // Other runs of this test share the drive's trash folders.
    QLockFile lock(top + QStringLiteral("/.camdesk-trash-test.lock"));
    // Waits up to 60 s for other runs; the lock is released when it goes out of scope.
    QVERIFY(lock.tryLock(60000));
    const QString sharedFolder = top + QStringLiteral("/.Trash");
    // Rows that create .Trash skip when one already exists, since they would alter or remove it.
    if (!shared.isEmpty() && QFileInfo(sharedFolder).exists())
        QSKIP("The drive has a shared trash of its own");
    const QString uid = QString::number(::getuid());
    const QString ownTrash = top + QStringLiteral("/.Trash-") + uid;
    // Recorded so the per-user trash is removed afterwards only if this run created it, and so
    // only the entries this run adds are compared.
    const bool ownTrashThere = QFileInfo::exists(ownTrash);
    const QStringList ownTrashHeld = entriesOf(ownTrash + QStringLiteral("/files"));

    QTemporaryDir elsewhere(top + QStringLiteral("/camdesk-trash-XXXXXX"));
    QTemporaryDir linkTarget(top + QStringLiteral("/camdesk-shared-XXXXXX"));
    QVERIFY(elsewhere.isValid() && linkTarget.isValid());
    if (shared == QLatin1String("link")) {
        // The link target gets the sticky mode 01777, so only its being a link can make the trash
        // refuse it.
        QVERIFY(::chmod(QFile::encodeName(linkTarget.path()).constData(), 01777) == 0);
        QVERIFY(QFile::link(linkTarget.path(), sharedFolder));
    } else if (!shared.isEmpty()) {
        QVERIFY(QDir().mkdir(sharedFolder));
        // 01777 is world-writable with the sticky bit; 0777 differs only by lacking the sticky
        // bit.
        const mode_t mode = shared == QLatin1String("sticky") ? 01777 : 0777;
        QVERIFY(::chmod(QFile::encodeName(sharedFolder).constData(), mode) == 0);
    }

    const QString name = QStringLiteral("on the drive %1.jpg").arg(QChar(0xe4));
    const QString original = elsewhere.filePath(name);
    writeFile(original, "on the drive");
    const qint64 since = QDateTime::currentMSecsSinceEpoch();
    QString reason;
    const bool trashed = trashWithin(original, &reason);

    // A shared trash keeps each user in a subfolder named by uid; otherwise the trash is
    // .Trash-uid at the drive's top.
    const QString used = sharedUsed ? sharedFolder + QLatin1Char('/') + uid : ownTrash;
    const QStringList usedFiles = entriesOf(used + QStringLiteral("/files"));
    // The path from the drive's top, as its trash keeps it.
    const QByteArray relative
        = QFile::encodeName(QDir(top).relativeFilePath(QFileInfo(original).absoluteFilePath()));
    if (trashed) {
        QStringList added = usedFiles;
        // removeOne leaves only the entries not present before, so earlier contents of the
        // per-user trash are not counted.
        for (const QString &held : ownTrashHeld)
            added.removeOne(held);
        QCOMPARE(added.size(), 1);
        const TrashInfo info = readInfo(used + QStringLiteral("/info/") + added.first()
                                        + QStringLiteral(".trashinfo"));
        QVERIFY(info.valid);
        QCOMPARE(info.path, relative);
        QVERIFY(info.deleted.toSecsSinceEpoch() >= since / 1000 - 1);
        // Put back before the cleanup below, so the content check at the end can read the
        // original.
        QVERIFY(QFile::rename(used + QStringLiteral("/files/") + added.first(), original));
        QFile::remove(used + QStringLiteral("/info/") + added.first()
                      + QStringLiteral(".trashinfo"));
    }
    // Cleanup runs before the verdicts, because a failing QVERIFY returns at once and would
    // otherwise leave folders on the shared drive.
    if (!shared.isEmpty()) {
        if (shared == QLatin1String("link"))
            QFile::remove(sharedFolder);
        else
            QDir(sharedFolder).removeRecursively();
    }
    if (!ownTrashThere)
        QDir(ownTrash).removeRecursively();

    // Checked only now, after the drive has been tidied, so a failed move still cleans up.
    QVERIFY2(trashed, qPrintable(reason));
    QCOMPARE(readFile(original), QByteArray("on the drive"));
    // Nothing was copied into the home trash, nor into what a link pointed to.
    QCOMPARE(entriesOf(homeTrashFolder() + QStringLiteral("/files")), QStringList());
    // A refused link must not have had anything written through it.
    QCOMPARE(entriesOf(linkTarget.path()), QStringList());
}

QTEST_GUILESS_MAIN(TestDesktopTrash)
#include "tst_desktoptrash.moc"
