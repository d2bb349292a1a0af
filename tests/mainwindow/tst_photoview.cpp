#include "photolistentry.h"
#include "photolistfile.h"
#include "photoview.h"
#include "picturereader.h"
#include "previewwindow.h"
#include "testsupport.h"
#include "thumbnailloader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(Qt::MouseButton)

using ListFileBytes::be32;
using ListFileBytes::record;

namespace {

QStringList listedPaths(const PhotoView &view)
{
    QStringList paths;
    for (const PhotoListEntry *entry : view.entries)
        paths << entry->filePath();
    return paths;
}

QStringList itemToolTips(const PhotoView &view)
{
    QStringList tips;
    for (int row = 0; row < view.model()->rowCount(); ++row)
        tips << view.model()->index(row, 0).data(Qt::ToolTipRole).toString();
    return tips;
}

// Keeps the keys that reach it from its children.
class KeyRecorder : public QWidget
{
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys.append(event->key()); }
};

} // namespace

class TestPhotoView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void viewSettings();
    void strippedName_data();
    void strippedName();
    void addFileKeepsEntriesAndItemsInStep();
    void newEntryIsCurrentAndInView_data();
    void newEntryIsCurrentAndInView();
    void addFileOnceListsAPathOnce();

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

    void iconsArriveLater();
    void videoIconComesFromStill();
    void itemGeometryNeverChanges();
    void onlyWhatIsOnScreenIsRead();
    void rowsNeverShownAreNotRead();
    void thumbnailDecodesAtIconSize();
    void iconsFollowTheirRowsAfterRemoval();
    void destroyedWhileIconsPending();
    void readThatNeverEndsIsAbandoned();
    void filesThatBlockNeverHoldTheList();

    void hoverSignals();
    void doubleClickOpensOneEditorPerPhoto_data();
    void doubleClickOpensOneEditorPerPhoto();
    void invalidIndexOpensNothing();
    void editorsGoWithTheList();
    void deleteKey_data();
    void deleteKey();
    void otherKeysAlsoReachTheParent();

private:
    QString photo(const QString &name) const { return pictures.filePath(name); }
    static void showView(PhotoView &view)
    {
        if (view.size() != QSize(400, 600))
            view.resize(400, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    QString dataFolder() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    QString photoListFile() const { return dataFolder() + QStringLiteral("/PhotolistView.db"); }
    std::unique_ptr<PhotoView> makeView(const QString &name = QStringLiteral("PhotolistView"))
    {
        auto view = std::make_unique<PhotoView>(nullptr);
        view->setObjectName(name);
        return view;
    }

    QTemporaryDir data;
    QTemporaryDir pictures;
    std::unique_ptr<MessageBoxAnswerer> answerer;
    QStringList photos;
    QString largePhoto;
    // Full-size photos of distinct colours, slow enough to decode that icons are still
    // under way when the list changes.
    QStringList largeColoured;
    QList<QColor> largeColours;
};

void TestPhotoView::initTestCase()
{
    QVERIFY(data.isValid());
    QVERIFY(pictures.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    QCoreApplication::setOrganizationName(QStringLiteral("Tarquel"));
    QCoreApplication::setApplicationName(QStringLiteral("Halvenor"));
    QVERIFY(dataFolder().startsWith(data.path()));

    const QStringList names = {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "ünïcödé 日本.jpg"};
    for (const QString &name : names) {
        QImage image(320, 240, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(photos.size() * 50, 200, 200));
        QVERIFY(image.save(photo(name), "JPG"));
        photos << photo(name);
    }
    QImage large(2592, 1944, QImage::Format_RGB32);
    large.fill(Qt::darkGreen);
    largePhoto = photo(QStringLiteral("large.jpg"));
    QVERIFY(large.save(largePhoto, "JPG"));
    for (int i = 0; i < 5; ++i) {
        largeColours << QColor::fromHsv(i * 70, 220, 220);
        large.fill(largeColours.last());
        largeColoured << photo(QStringLiteral("large%1.jpg").arg(i));
        QVERIFY(large.save(largeColoured.last(), "JPG"));
    }
}

void TestPhotoView::init()
{
    answerer = std::make_unique<MessageBoxAnswerer>(QMessageBox::Yes);
    QDir(dataFolder()).removeRecursively();
}

void TestPhotoView::cleanup()
{
    answerer.reset();
}

void TestPhotoView::viewSettings()
{
    const auto view = makeView();
    QVERIFY(view->hasMouseTracking());
    QVERIFY(qobject_cast<QStandardItemModel *>(view->model()));
    QCOMPARE(view->model()->parent(), view.get());
    QCOMPARE(view->viewMode(), QListView::IconMode);
    QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(view->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(view->movement(), QListView::Static);
    QCOMPARE(view->resizeMode(), QListView::Adjust);
    QCOMPARE(view->gridSize(), QSize(148, 160));
    QCOMPARE(view->iconSize(), QSize(144, 144));
    QCOMPARE(view->editTriggers(), QAbstractItemView::NoEditTriggers);

    const QMetaObject *meta = view->metaObject();
    QStringList signatures;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Signal)
            signatures << QString::fromLatin1(meta->method(i).methodSignature());
    }
    QCOMPARE(signatures, QStringList({"photoViewDeletePressed()", "mouseInItem(QString)",
                                      "mouseOutItem()", "listSaved()"}));
}

void TestPhotoView::strippedName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("photo") << "/home/u/Documents/Halvenor_Photo/250101120000000.jpg"
                           << "250101120000000.jpg";
    QTest::newRow("video") << "/v/clip.avi"
                           << "clip.avi";
    QTest::newRow("bare") << "clip.avi"
                          << "clip.avi";
    QTest::newRow("empty") << ""
                           << "";
}

void TestPhotoView::strippedName()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(PhotoView::strippedName(path), name);
}

void TestPhotoView::addFileKeepsEntriesAndItemsInStep()
{
    const auto view = makeView();
    view->addFile(photos.at(0));
    view->addFile(photos.at(0));
    view->addFile(photo(QStringLiteral("missing.jpg")));
    QCOMPARE(listedPaths(*view), QStringList({photos.at(0), photos.at(0), photo("missing.jpg")}));
    QCOMPARE(itemToolTips(*view), listedPaths(*view));
    QCOMPARE(view->model()->index(0, 0).data().toString(), QStringLiteral("a.jpg"));
    QCOMPARE(view->model()->index(2, 0).data().toString(), QStringLiteral("missing.jpg"));
    for (const PhotoListEntry *entry : view->entries)
        QVERIFY(entry->note.isNull());
}

void TestPhotoView::newEntryIsCurrentAndInView_data()
{
    QTest::addColumn<QString>("listName");
    QTest::newRow("photos") << "PhotolistView";
    QTest::newRow("videos") << "VideolistView";
}

// What a double click on the last item seen opens: the newest, not the one before it.
void TestPhotoView::newEntryIsCurrentAndInView()
{
    QFETCH(QString, listName);
    const auto view = makeView(listName);
    showView(*view);
    // Far more than the view shows, the first of them current.
    for (int i = 0; i < 12; ++i)
        view->addFile(photos.at(i % 5));
    view->setCurrentIndex(view->model()->index(0, 0));
    view->scrollToTop();
    const QString newest = photo(QStringLiteral("newest.jpg"));

    view->addFile(newest);
    const QModelIndex added = view->model()->index(12, 0);
    QCOMPARE(view->currentIndex(), added);
    QCOMPARE(view->selectionModel()->selectedIndexes(), QModelIndexList({added}));
    QVERIFY(view->viewport()->rect().contains(view->visualRect(added)));
    QCOMPARE(view->indexAt(view->visualRect(added).center()).data(Qt::ToolTipRole).toString(),
             newest);
}

void TestPhotoView::addFileOnceListsAPathOnce()
{
    const auto view = makeView();
    QVERIFY(view->addFileOnce(photos.at(1)));
    QVERIFY(!view->addFileOnce(photos.at(1)));
    QVERIFY(view->addFileOnce(photos.at(0)));
    QCOMPARE(listedPaths(*view), QStringList({photos.at(1), photos.at(0)}));
    QCOMPARE(itemToolTips(*view), listedPaths(*view));

    // Also against what the list file holds, while a long one is still being read.
    QByteArray bytes = be32(0);
    QStringList expected;
    while (bytes.size() <= PhotoListFile::readAtOnceBytes) {
        bytes += record(photos.at(0));
        expected << photos.at(0);
    }
    bytes += record(photos.at(2));
    expected << photos.at(2);
    QDir().mkpath(dataFolder());
    writeFile(photoListFile(), bytes);
    const auto next = makeView();
    QVERIFY(next->loadList());
    QVERIFY(!next->addFileOnce(photos.at(2)));
    QCOMPARE(listedPaths(*next), expected);
}

void TestPhotoView::entryStreamRoundTrip()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        PhotoListEntry entry(QStringLiteral("/x/ä.jpg"));
        out << entry;
    }
    QCOMPARE(bytes, record(QStringLiteral("/x/ä.jpg")));

    QDataStream in(bytes);
    PhotoListEntry read;
    QVERIFY(read.filePath().isEmpty());
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read.filePath(), QStringLiteral("/x/ä.jpg"));
    QVERIFY(read.note.isNull());
    QVERIFY(in.atEnd());
}

void TestPhotoView::saveLayoutIsByteExact()
{
    QVERIFY(!QFileInfo::exists(dataFolder()));
    {
        const auto view = makeView();
        view->addFile(photos.at(0));
        view->addFile(photo(QStringLiteral("gone.jpg")));
        view->addFile(photos.at(5));
        view->addFile(pictures.path()); // a folder counts as existing
        QVERIFY(view->saveList());
        QCOMPARE(view->listFileName(), photoListFile());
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
    QVERIFY(videos->saveList());
    QVERIFY(QFileInfo::exists(dataFolder() + QStringLiteral("/VideolistView.db")));
}

void TestPhotoView::emptyListSavesCountOnly()
{
    const auto view = makeView();
    QVERIFY(view->saveList());
    QCOMPARE(readFile(photoListFile()), QByteArray(4, '\0'));
}

void TestPhotoView::savedAtDestruction()
{
    {
        const auto view = makeView();
        QVERIFY(view->loadList());
        QCOMPARE(view->model()->rowCount(), 0);
        view->addFile(photos.at(1));
    }
    QCOMPARE(readFile(photoListFile()), be32(1) + record(photos.at(1)));
    QVERIFY(answerer->texts.isEmpty());

    const auto again = makeView();
    again->loadList();
    QCOMPARE(listedPaths(*again), QStringList({photos.at(1)}));
}

void TestPhotoView::loadList_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");

    const QString a = photos.at(0), b = photos.at(1), c = photos.at(2), u = photos.at(5);
    const QString missing = photo(QStringLiteral("deleted while closed.jpg"));
    QTest::newRow("no list file") << false << QByteArray() << QStringList();
    QTest::newRow("empty file") << true << QByteArray() << QStringList();
    QTest::newRow("count only") << true << be32(0) << QStringList();
    QTest::newRow("count 5, 3 records")
        << true << be32(5) + record(a) + record(b) + record(u) << QStringList({a, b, u});
    QTest::newRow("count 0, records")
        << true << be32(0) + record(a) + record(b) << QStringList({a, b});
    QTest::newRow("missing file dropped")
        << true << be32(3) + record(a) + record(missing) + record(c) << QStringList({a, c});
    QTest::newRow("null path goes on with the next")
        << true << be32(3) + record(QString()) + record(b) << QStringList({b});
    QTest::newRow("empty path dropped")
        << true << be32(2) + record(QStringLiteral("")) + record(c) << QStringList({c});
    QTest::newRow("same path twice")
        << true << be32(2) + record(a) + record(a) << QStringList({a, a});
    QTest::newRow("count and nothing else") << true << be32(7) << QStringList();
    QTest::newRow("note read back")
        << true << be32(1) + ListFileBytes::string(a) + ListFileBytes::string("a note") + record(b)
        << QStringList({a, b});
}

void TestPhotoView::loadList()
{
    QFETCH(bool, fileExists);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    if (fileExists) {
        QDir().mkpath(dataFolder());
        writeFile(photoListFile(), bytes);
    }

    const auto view = makeView();
    QVERIFY(view->loadList());
    QVERIFY(QFileInfo(dataFolder()).isDir());
    QCOMPARE(listedPaths(*view), expected);
    if (QByteArray(QTest::currentDataTag()) == "note read back") {
        QCOMPARE(view->entries.at(0)->note, QStringLiteral("a note"));
        QVERIFY(view->entries.at(1)->note.isNull());
    }
    QCOMPARE(itemToolTips(*view), expected);
    QVERIFY(answerer->texts.isEmpty());
    QVERIFY(!QApplication::overrideCursor());

    // The next save counts what is listed and keeps the order and the notes.
    QVERIFY(view->saveList());
    QByteArray saved = be32(quint32(expected.size()));
    for (const PhotoListEntry *entry : view->entries)
        saved += ListFileBytes::string(entry->filePath()) + ListFileBytes::string(entry->note);
    QCOMPARE(readFile(photoListFile()), saved);
}

void TestPhotoView::longListFollowsInItsOrder_data()
{
    QTest::addColumn<QString>("then");
    QTest::newRow("listed by itself") << QString();
    QTest::newRow("photo added at once") << QStringLiteral("add");
    QTest::newRow("saved at once") << QStringLiteral("save");
    QTest::newRow("list closed at once") << QStringLiteral("close");
}

// A list file too long to be read before the window shows: what it holds follows, in its order,
// without the files that are gone, and before anything is added or saved.
void TestPhotoView::longListFollowsInItsOrder()
{
    QFETCH(QString, then);
    const QString missing = photo(QStringLiteral("deleted while closed.jpg"));
    const QStringList cycle = {photos.at(0), missing, photos.at(5), photos.at(1), photos.at(2)};
    QByteArray bytes = be32(0);
    QStringList expected;
    for (int i = 0; bytes.size() <= 4 * PhotoListFile::readAtOnceBytes; ++i) {
        bytes += record(cycle.at(i % cycle.size()));
        if (i % cycle.size() != 1)
            expected << cycle.at(i % cycle.size());
    }
    bytes.replace(0, 4, be32(quint32(expected.size())));
    QDir().mkpath(dataFolder());
    writeFile(photoListFile(), bytes);

    auto view = makeView();
    QVERIFY(view->loadList());
    if (then == QLatin1String("add")) {
        view->addFile(photos.at(3));
        expected << photos.at(3);
        QCOMPARE(listedPaths(*view), expected);
    } else if (then == QLatin1String("save")) {
        QVERIFY(view->saveList());
        QCOMPARE(listedPaths(*view), expected);
    } else if (then == QLatin1String("close")) {
        view.reset();
        view = makeView();
        QVERIFY(view->loadList());
    }
    QTRY_COMPARE(listedPaths(*view), expected);
    QCOMPARE(itemToolTips(*view), expected);
    QVERIFY(answerer->texts.isEmpty());
    QVERIFY(!QApplication::overrideCursor());

    QVERIFY(view->saveList());
    QByteArray saved = be32(quint32(expected.size()));
    for (const QString &path : qAsConst(expected))
        saved += record(path);
    QCOMPARE(readFile(photoListFile()), saved);
}

void TestPhotoView::damagedListFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");

    const QString a = photos.at(0), b = photos.at(1), c = photos.at(2), d = photos.at(3),
                  e = photos.at(4);
    const QByteArray good = be32(3) + record(a) + record(b);
    // The third of five with an odd length: the two after it are found again.
    QByteArray oddThird = record(c);
    oddThird.replace(0, 4, be32(quint32(c.size() * 2 - 1)));
    QTest::newRow("odd length in the middle")
        << be32(5) + record(a) + record(b) + oddThird + record(d) + record(e)
        << QStringList({a, b, d, e});
    QTest::newRow("garbage before the first record")
        << be32(2) + QByteArray("\x01\x02\x03garbage", 10) + record(c) + record(d)
        << QStringList({c, d});
    QTest::newRow("huge path length")
        << good + be32(0xFFFFFFF0u) + QByteArray(64, 'x') + record(a) << QStringList({a, b, a});
    QTest::newRow("huge note length")
        << good + ListFileBytes::string(a) + be32(0x7FFFFFFEu) + QByteArray(64, 'x') + record(e)
        << QStringList({a, b, e});
    QTest::newRow("length beyond the end")
        << good + be32(1000) + QByteArray(998, 'x') << QStringList({a, b});
    QTest::newRow("cut off inside the path")
        << good + ListFileBytes::string(a).left(20) << QStringList({a, b});
    QTest::newRow("cut off inside the note")
        << good + ListFileBytes::string(a) + ListFileBytes::string("note").left(6)
        << QStringList({a, b});
    QTest::newRow("cut off inside a length field")
        << good + QByteArray("\x00\x00", 2) << QStringList({a, b});
    QTest::newRow("cut off before the note")
        << good + ListFileBytes::string(a) << QStringList({a, b});
    QTest::newRow("odd length") << good + be32(7) + QByteArray(7, 'x') + record(c)
                                << QStringList({a, b, c});
    QTest::newRow("cut off count") << QByteArray("\x00\x00\x01", 3) << QStringList();
    // Within the file but longer than any path or note.
    QTest::newRow("oversized field")
        << good + be32(4 * 1024 * 1024) + QByteArray(4 * 1024 * 1024, 0) + record(d)
        << QStringList({a, b, d});
}

void TestPhotoView::damagedListFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QDir().mkpath(dataFolder());
    writeFile(photoListFile(), bytes);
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
        QVERIFY(view->saveList());
    }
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
    QCOMPARE(QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"PhotolistView.db", "PhotolistView.db.damaged"}));
}

void TestPhotoView::damagedListKeptUnderAFreeName()
{
    QDir().mkpath(dataFolder());
    const QString older = photoListFile() + QStringLiteral(".damaged");
    writeFile(older, "kept at an earlier start");
    const QByteArray bytes = be32(2) + record(photos.at(0)) + be32(3) + QByteArray(3, 'x');
    writeFile(photoListFile(), bytes);
    {
        const auto view = makeView();
        QVERIFY(view->loadList());
        QCOMPARE(listedPaths(*view), QStringList{photos.at(0)});
    }
    QCOMPARE(readFile(older), QByteArray("kept at an earlier start"));
    QCOMPARE(readFile(older + QStringLiteral("-2")), bytes);
    QCOMPARE(readFile(photoListFile()), be32(1) + record(photos.at(0)));
    QCOMPARE(answerer->texts.size(), 1);
    QVERIFY(answerer->texts.at(0).endsWith(older + QStringLiteral("-2.")));
}

void TestPhotoView::damagedListThatCannotBeKeptIsNotWritten()
{
    QDir().mkpath(dataFolder());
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
        QVERIFY(!view->saveList());
    }
    QCOMPARE(answerer->texts.size(), 1);
    const QString start
        = QStringLiteral("The list file %1 is damaged and cannot be kept as %1.damaged: ")
              .arg(photoListFile());
    QVERIFY2(answerer->texts.at(0).startsWith(start), qPrintable(answerer->texts.at(0)));
    QVERIFY(
        answerer->texts.at(0).endsWith(QStringLiteral(". The list will not be saved over it.")));
    QCOMPARE(readFile(photoListFile()), bytes);
    QCOMPARE(QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"PhotolistView.db"}));
}

void TestPhotoView::randomGarbageNeverHangs()
{
    QDir().mkpath(dataFolder());
    const QByteArray good = be32(2) + record(photos.at(0)) + record(photos.at(1));
    QRandomGenerator random(4711);
    for (int round = 0; round < 200; ++round) {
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
        QCOMPARE(view->model()->rowCount(), view->entries.size());
    }
}

void TestPhotoView::hugeLengthIsRefusedBeforeReading()
{
    // The stream claims a string of 4 GB - 2 bytes; the entry is left as it was and the
    // stream stops at the length field.
    QByteArray bytes = be32(0xFFFFFFFEu) + QByteArray(16, 'x');
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QDataStream in(&buffer);
    PhotoListEntry entry(QStringLiteral("/kept.jpg"));
    in >> entry;
    QVERIFY(in.status() != QDataStream::Ok);
    QCOMPARE(entry.filePath(), QStringLiteral("/kept.jpg"));
    QCOMPARE(buffer.pos(), qint64(0));
}

void TestPhotoView::unwritableListWarns_data()
{
    QTest::addColumn<bool>("folderBlocked");
    QTest::newRow("data folder cannot be made") << true;
    QTest::newRow("list name taken by a folder") << false;
}

void TestPhotoView::unwritableListWarns()
{
    QFETCH(bool, folderBlocked);
    // Root ignores folder permissions, so the path is blocked instead.
    const QString blocker
        = folderBlocked ? data.filePath(QStringLiteral("Tarquel")) : photoListFile();
    if (folderBlocked) {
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
        QVERIFY(text.size()
                > QStringLiteral("Cannot write file %1: .").arg(photoListFile()).size());
    }
    // The destructor's save warns again and then the list goes.
    QCOMPARE(answerer->texts.size(), 2);

    if (folderBlocked)
        QCOMPARE(readFile(blocker), QByteArray("not a folder"));
    else
        QVERIFY(QFileInfo(blocker).isDir());
    QFile::remove(blocker);
    QDir(blocker).removeRecursively();
}

void TestPhotoView::saveReplacesListWithoutLeftovers()
{
    QDir().mkpath(dataFolder());
    writeFile(photoListFile(), be32(9) + record(photos.at(2)));
    const auto view = makeView();
    view->addFile(photos.at(3));
    QVERIFY(view->saveList());
    QCOMPARE(readFile(photoListFile()), be32(1) + record(photos.at(3)));
    QCOMPARE(QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"PhotolistView.db"}));
}

void TestPhotoView::failedWriteKeepsOldList()
{
    QDir().mkpath(dataFolder());
    const QByteArray old = be32(1) + record(photos.at(4));
    writeFile(photoListFile(), old);
    const auto view = makeView();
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
    QCOMPARE(readFile(photoListFile()), old);
    QCOMPARE(QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"PhotolistView.db"}));
}

void TestPhotoView::changesAreWrittenSoon()
{
    const auto view = makeView();
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    QByteArray expected = be32(30);
    for (int i = 0; i < 30; ++i) {
        view->addFile(photos.at(i % 5));
        expected += record(photos.at(i % 5));
    }
    // A burst is written once, after it, not at every change.
    QVERIFY(!QFileInfo::exists(photoListFile()));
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

void TestPhotoView::unwritableListWarnsOnceWhileRunning()
{
    // The list's name is taken by a folder, so no list file can be written.
    QVERIFY(QDir().mkpath(photoListFile()));
    const auto view = makeView();
    view->addFile(photos.at(0));
    QTRY_COMPARE_WITH_TIMEOUT(answerer->texts.size(), 1, 10000);
    QVERIFY(answerer->texts.at(0).startsWith(
        QStringLiteral("Cannot write file %1: ").arg(photoListFile())));
    view->addFile(photos.at(1));
    QTest::qWait(2 * PhotoListFile::saveDelayMs);
    QCOMPARE(answerer->texts.size(), 1);

    // Once the list can be written again, it is, without a word.
    QVERIFY(QDir(photoListFile()).removeRecursively());
    view->addFile(photos.at(2));
    QTRY_COMPARE_WITH_TIMEOUT(
        readFile(photoListFile()),
        be32(3) + record(photos.at(0)) + record(photos.at(1)) + record(photos.at(2)), 10000);
    QCOMPARE(answerer->texts.size(), 1);
}

void TestPhotoView::iconsArriveLater()
{
    const auto view = makeView();
    view->addFile(photos.at(0));
    view->addFile(photo(QStringLiteral("not there.jpg")));
    const QModelIndex first = view->model()->index(0, 0);
    // The item is there at once with its text and tool tip.
    QCOMPARE(first.data().toString(), QStringLiteral("a.jpg"));
    QCOMPARE(first.data(Qt::ToolTipRole).toString(), photos.at(0));
    showView(*view);

    QTRY_VERIFY_WITH_TIMEOUT(!view->thumbnail(0).isNull(), 10000);
    const QPixmap icon = view->thumbnail(0);
    QCOMPARE(icon.size(), QSize(144, 108));
    // The photo's own colours, not an empty picture.
    const QColor shownColour = icon.toImage().pixelColor(72, 54);
    const QColor photoColour = QColor::fromHsv(0, 200, 200);
    QVERIFY2(qAbs(shownColour.red() - photoColour.red()) < 8
                 && qAbs(shownColour.green() - photoColour.green()) < 8
                 && qAbs(shownColour.blue() - photoColour.blue()) < 8,
             qPrintable(shownColour.name()));
    // And drawn in the list.
    const QRect item = view->visualRect(first);
    const QColor drawn
        = view->viewport()->grab().toImage().pixelColor(item.center().x(), item.top() + 54);
    QVERIFY2(qAbs(drawn.red() - photoColour.red()) < 8, qPrintable(drawn.name()));

    QTest::qWait(100);
    QVERIFY(view->thumbnail(1).isNull());
}

void TestPhotoView::itemGeometryNeverChanges()
{
    const auto view = makeView();
    view->addFile(photos.at(0));
    view->addFile(photos.at(1));
    showView(*view);
    const QModelIndex second = view->model()->index(1, 0);
    const QRect before = view->visualRect(second);
    // A camera's thumbnail (4:3) and its name fit in the item before the thumbnail has come.
    QVERIFY2(before.height() >= 108 + view->fontMetrics().height(),
             qPrintable(QString::number(before.height())));
    QVERIFY(before.width() >= 144);
    QTRY_VERIFY_WITH_TIMEOUT(!view->thumbnail(1).isNull(), 10000);
    QCOMPARE(view->visualRect(second), before);
    QCOMPARE(view->indexAt(before.center() + QPoint(0, 50)), second);
    QCOMPARE(view->visualRect(view->model()->index(0, 0)).size(), before.size());
}

void TestPhotoView::videoIconComesFromStill()
{
    const QString video = photo(QStringLiteral("b.avi"));
    const QString capitals = photo(QStringLiteral("c.AVI"));
    writeFile(video, "RIFF not really a video");
    writeFile(capitals, "RIFF not really a video");
    const auto view = makeView(QStringLiteral("VideolistView"));
    view->addFile(capitals);
    view->addFile(photo(QStringLiteral("no still.avi")));
    view->addFile(video);
    QCOMPARE(itemToolTips(*view), QStringList({capitals, photo("no still.avi"), video}));
    QCOMPARE(view->model()->index(2, 0).data().toString(), QStringLiteral("b.avi"));
    showView(*view);

    QTRY_VERIFY_WITH_TIMEOUT(!view->thumbnail(2).isNull(), 10000);
    QTest::qWait(100);
    // ".AVI" in capitals takes its icon from the file itself, which is no picture.
    QVERIFY(view->thumbnail(0).isNull());
    QVERIFY(view->thumbnail(1).isNull());
    QFile::remove(video);
    QFile::remove(capitals);
}

void TestPhotoView::onlyWhatIsOnScreenIsRead()
{
    QDir().mkpath(dataFolder());
    const int count = 40;
    QByteArray bytes = be32(count);
    for (int i = 0; i < count; ++i)
        bytes += record(largeColoured.at(i % 5));
    writeFile(photoListFile(), bytes);

    const auto view = makeView();
    view->resize(400, 600);
    QVERIFY(view->loadList());
    QCOMPARE(view->model()->rowCount(), count);
    showView(*view);
    const auto shownRows = [&] {
        QList<int> rows;
        for (int row = 0; row < count; ++row) {
            if (view->viewport()->rect().intersects(view->visualRect(view->model()->index(row, 0))))
                rows << row;
        }
        return rows;
    };
    const auto allRead = [&](const QList<int> &rows) {
        for (int row : rows) {
            if (view->thumbnail(row).isNull())
                return false;
        }
        return true;
    };
    const QList<int> first = shownRows();
    QVERIFY(!first.isEmpty() && first.last() < count - 5);
    QTRY_VERIFY_WITH_TIMEOUT(allRead(first), 20000);

    view->scrollToBottom();
    const QList<int> last = shownRows();
    QVERIFY(last.contains(count - 1));
    QTRY_VERIFY_WITH_TIMEOUT(allRead(last), 20000);
}

void TestPhotoView::rowsNeverShownAreNotRead()
{
    const auto view = makeView();
    view->resize(400, 600);
    QStringList copies;
    for (int i = 0; i < 30; ++i) {
        copies << photo(QStringLiteral("copy%1.jpg").arg(i));
        QFile::remove(copies.last());
        QVERIFY(QFile::copy(largeColoured.at(i % 5), copies.last()));
        view->addFile(copies.last());
    }
    // Each photo added came into view: the list shows its newest rows.
    showView(*view);
    QTRY_VERIFY_WITH_TIMEOUT(!view->thumbnail(29).isNull(), 20000);
    QTest::qWait(500);
    // Rows never on screen cost no read and no memory.
    QVERIFY(view->thumbnail(0).isNull());
    view->scrollToTop();
    QTRY_VERIFY_WITH_TIMEOUT(!view->thumbnail(0).isNull(), 20000);
    for (const QString &copy : qAsConst(copies))
        QFile::remove(copy);
}

void TestPhotoView::thumbnailDecodesAtIconSize()
{
    const QImage image = PictureReader::read(largePhoto, QSize(144, 144)).image;
    QCOMPARE(image.size(), QSize(144, 108));
    // A small picture keeps its size.
    QCOMPARE(PictureReader::read(photos.at(0), QSize(400, 400)).image.size(), QSize(320, 240));
    QVERIFY(PictureReader::read(photo("nothing.jpg"), QSize(144, 144)).image.isNull());
}

void TestPhotoView::iconsFollowTheirRowsAfterRemoval()
{
    const auto view = makeView();
    const int count = 100;
    for (int i = 0; i < count; ++i)
        view->addFile(largeColoured.at(i % 5));
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    // Rows of every colour go, so each remaining row moves up by a different amount.
    for (int row = 0; row < count; row += 3)
        view->selectionModel()->select(view->model()->index(row, 0), QItemSelectionModel::Select);
    QTest::keyClick(view.get(), Qt::Key_Delete);
    QCOMPARE(answerer->texts.size(), 1);
    QCOMPARE(view->model()->rowCount(), count - (count + 2) / 3);

    QAbstractItemModel *model = view->model();
    const auto onScreen = [&](int row) {
        return view->viewport()->rect().contains(view->visualRect(model->index(row, 0)));
    };
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (int row = 0; row < model->rowCount(); ++row) {
                if (onScreen(row) && view->thumbnail(row).isNull())
                    return false;
            }
            return true;
        }(),
        60000);
    // What the list draws at each row on screen.
    const QImage drawn = view->viewport()->grab().toImage();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (!onScreen(row))
            continue;
        const QModelIndex index = model->index(row, 0);
        const QRect item = view->visualRect(index);
        const QColor expected
            = largeColours.at(largeColoured.indexOf(index.data(Qt::ToolTipRole).toString()));
        const QColor shown = drawn.pixelColor(item.center().x(), item.top() + 54);
        QVERIFY2(qAbs(shown.red() - expected.red()) < 12
                     && qAbs(shown.green() - expected.green()) < 12
                     && qAbs(shown.blue() - expected.blue()) < 12,
                 qPrintable(QStringLiteral("row %1: %2 instead of %3")
                                .arg(row)
                                .arg(shown.name(), expected.name())));
    }
}

void TestPhotoView::destroyedWhileIconsPending()
{
    {
        const auto view = makeView();
        for (int i = 0; i < 100; ++i)
            view->addFile(largeColoured.at(i % 5));
    }
    // Icons decoded for the list that is gone must reach nothing.
    QTest::qWait(200);
    QCOMPARE(readFile(photoListFile()).size(), 4 + 100 * record(largeColoured.at(0)).size());
    QVERIFY(answerer->texts.isEmpty());
}

void TestPhotoView::readThatNeverEndsIsAbandoned()
{
    // Stands for a file on a share that stopped answering: its read returns
    // only when the test lets it.
    QSemaphore entered;
    QSemaphore answer;
    QAtomicInt stuckReads;
    const QString stalled = photo(QStringLiteral("on a stalled share.jpg"));
    {
        ThumbnailLoader loader(nullptr, [&](const QString &fileName, const QSize &bound) {
            if (fileName != stalled)
                return PictureReader::read(fileName, bound);
            entered.release();
            answer.acquire();
            stuckReads.ref();
            return PictureReader::read(photos.at(0), bound);
        });
        QSignalSpy ready(&loader, &ThumbnailLoader::pictureReady);
        loader.request(stalled, QSize(144, 144));
        QVERIFY(entered.tryAcquire(1, 10000));
        QVERIFY(!loader.cancelAll(100));

        // The loader goes on reading other pictures.
        const quint64 next = loader.request(photos.at(1), QSize(144, 144));
        QVERIFY(ready.wait(10000));
        QCOMPARE(ready.at(0).at(0).value<quint64>(), next);

        // The abandoned read, once it ends, reaches nobody.
        answer.release();
        QTRY_COMPARE_WITH_TIMEOUT(stuckReads.loadRelaxed(), 1, 10000);
        QTest::qWait(100);
        QCOMPARE(ready.count(), 1);

        // Stuck again while the loader goes: it does not wait for ever.
        loader.request(stalled, QSize(144, 144));
        QVERIFY(entered.tryAcquire(1, 10000));
    }
    answer.release();
    QTRY_COMPARE_WITH_TIMEOUT(stuckReads.loadRelaxed(), 2, 10000);
}

void TestPhotoView::filesThatBlockNeverHoldTheList()
{
    const StalledPipe pipe(photo(QStringLiteral("pipe.jpg")));
    const QStringList listed = {photos.at(0), pipe.path(), photos.at(1)};
    QDir().mkpath(dataFolder());
    writeFile(photoListFile(),
              be32(3) + record(listed.at(0)) + record(listed.at(1)) + record(listed.at(2)));
    {
        const auto view = makeView();
        QVERIFY(view->loadList());
        QCOMPARE(listedPaths(*view), listed);
        showView(*view);
        QTRY_VERIFY_WITH_TIMEOUT(!view->thumbnail(2).isNull(), 10000);
    }
    // Nothing ever waited in the pipe, and the list was saved whole.
    QCOMPARE(pipe.blockedReaders(), 0);
    QCOMPARE(readFile(photoListFile()),
             be32(3) + record(listed.at(0)) + record(listed.at(1)) + record(listed.at(2)));
}

void TestPhotoView::hoverSignals()
{
    const auto view = makeView();
    view->resize(500, 400);
    view->addFile(photos.at(0));
    view->addFile(photos.at(1));
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));

    QSignalSpy in(view.get(), &PhotoView::mouseInItem);
    QSignalSpy out(view.get(), &PhotoView::mouseOutItem);
    auto moveTo = [&](const QPoint &pos) {
        QMouseEvent move(QEvent::MouseMove, pos, view->viewport()->mapToGlobal(pos), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
    };
    const QPoint onSecond = view->visualRect(view->model()->index(1, 0)).center();
    moveTo(onSecond);
    moveTo(onSecond + QPoint(1, 1));
    QCOMPARE(in.count(), 2);
    QCOMPARE(in.at(0).at(0).toString(), photos.at(1));
    QCOMPARE(in.at(1).at(0).toString(), photos.at(1));
    QCOMPARE(out.count(), 0);

    moveTo(QPoint(490, 390));
    QCOMPARE(out.count(), 1);
    QCOMPARE(in.count(), 2);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view.get(), &leave);
    QCOMPARE(out.count(), 2);
}

namespace {

// A double click as the mouse sends it: the first click makes the item current.
void doubleClick(PhotoView *view, int row, Qt::MouseButton button)
{
    const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
    QTest::mouseClick(view->viewport(), button, Qt::NoModifier, at);
    QTest::mouseDClick(view->viewport(), button, Qt::NoModifier, at);
    QTest::mouseRelease(view->viewport(), button, Qt::NoModifier, at);
}

QList<PreviewWindow *> editors()
{
    QList<PreviewWindow *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *editor = qobject_cast<PreviewWindow *>(widget))
            found.append(editor);
    }
    return found;
}

} // namespace

void TestPhotoView::doubleClickOpensOneEditorPerPhoto_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
}

void TestPhotoView::doubleClickOpensOneEditorPerPhoto()
{
    QFETCH(Qt::MouseButton, button);
    const auto view = makeView();
    view->resize(600, 400);
    for (int i : {0, 1, 0})
        view->addFile(photos.at(i));
    view->show();
    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view.get()));

    doubleClick(view.get(), 0, button);
    QCOMPARE(editors().size(), 1);
    QPointer<PreviewWindow> first = view->openWindows.value(photos.at(0));
    QVERIFY(first);
    QCOMPARE(first->shownFile(), photos.at(0));
    QCOMPARE(first->shownRow(), 0);
    QVERIFY(first->isVisible());
    QVERIFY(!first->isMaximized());

    doubleClick(view.get(), 1, button);
    QCOMPARE(editors().size(), 2);
    QCOMPARE(view->openWindows.keys(), QStringList({photos.at(0), photos.at(1)}));

    // The same photo again, also listed twice: its editor comes forward, maximised, and the
    // list's window goes down.
    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view.get()));
    doubleClick(view.get(), 2, button);
    QCOMPARE(editors().size(), 2);
    QVERIFY(first->isMaximized());
    QVERIFY(view->isMinimized());

    view->showNormal();
    first->close();
    QTRY_VERIFY(first.isNull());
    QCOMPARE(view->openWindows.keys(), QStringList({photos.at(1)}));
    doubleClick(view.get(), 0, button);
    QCOMPARE(editors().size(), 2);
    QVERIFY(view->openWindows.value(photos.at(0)));
}

void TestPhotoView::invalidIndexOpensNothing()
{
    const auto view = makeView();
    view->addFile(photos.at(0));
    view->openItem(QModelIndex());
    QVERIFY(editors().isEmpty());
    QVERIFY(view->openWindows.isEmpty());
}

void TestPhotoView::editorsGoWithTheList()
{
    auto view = makeView();
    view->addFile(photos.at(0));
    view->openItem(view->model()->index(0, 0));
    QPointer<PreviewWindow> editor = view->openWindows.value(photos.at(0));
    QVERIFY(editor);
    view.reset();
    QVERIFY(editor.isNull());
}

void TestPhotoView::deleteKey_data()
{
    QTest::addColumn<QList<int>>("selectedRows");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QList<int>>("remainingRows");
    QTest::addColumn<bool>("asked");

    const QList<int> all = {0, 1, 2, 3, 4};
    QTest::newRow("second and third, yes")
        << QList<int>{1, 2} << int(Qt::Key_Delete) << true << QList<int>{0, 3, 4} << true;
    QTest::newRow("backspace") << QList<int>{1, 2} << int(Qt::Key_Backspace) << true
                               << QList<int>{0, 3, 4} << true;
    QTest::newRow("answer no") << QList<int>{1, 2} << int(Qt::Key_Delete) << false << all << true;
    QTest::newRow("all, yes") << all << int(Qt::Key_Delete) << true << QList<int>{} << true;
    QTest::newRow("nothing selected")
        << QList<int>{} << int(Qt::Key_Delete) << true << all << false;
}

void TestPhotoView::deleteKey()
{
    QFETCH(QList<int>, selectedRows);
    QFETCH(int, key);
    QFETCH(bool, yes);
    QFETCH(QList<int>, remainingRows);
    QFETCH(bool, asked);

    const auto view = makeView();
    for (int i = 0; i < 5; ++i)
        view->addFile(photos.at(i));
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    // Not the photo added last, which is selected: these rows alone.
    view->clearSelection();
    for (int row : selectedRows)
        view->selectionModel()->select(view->model()->index(row, 0), QItemSelectionModel::Select);
    answerer->reply = yes ? QMessageBox::Yes : QMessageBox::No;

    QSignalSpy pressed(view.get(), &PhotoView::photoViewDeletePressed);
    QTest::keyClick(view.get(), Qt::Key(key));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(answerer->texts.size(), asked ? 1 : 0);
    if (asked)
        QCOMPARE(answerer->texts.at(0),
                 QStringLiteral("Do you really want to remove the selected photos?"));

    QStringList expected;
    for (int row : remainingRows)
        expected << photos.at(row);
    QCOMPARE(listedPaths(*view), expected);
    QCOMPARE(itemToolTips(*view), expected);
    for (int i = 0; i < 5; ++i)
        QVERIFY(QFileInfo::exists(photos.at(i)));
}

void TestPhotoView::otherKeysAlsoReachTheParent()
{
    KeyRecorder parent;
    auto *view = new PhotoView(&parent);
    view->setObjectName(QStringLiteral("PhotolistView"));
    parent.resize(500, 400);
    view->resize(500, 400);
    for (int i = 0; i < 3; ++i)
        view->addFile(photos.at(i));
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    view->setCurrentIndex(view->model()->index(0, 0));
    QSignalSpy pressed(view, &PhotoView::photoViewDeletePressed);

    QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(view->currentIndex().row(), 1);
    QCOMPARE(parent.keys, QList<int>({Qt::Key_Right}));

    // Delete and Backspace stay with the list.
    QTest::keyClick(view, Qt::Key_Delete);
    QTest::keyClick(view, Qt::Key_Backspace);
    QCOMPARE(pressed.count(), 2);
    QCOMPARE(parent.keys, QList<int>({Qt::Key_Right}));
}

QTEST_MAIN(TestPhotoView)
#include "tst_photoview.moc"
