#include "photolistfixture.h"
#include "photoview.h"
#include "picturereader.h"
#include "testsupport.h"
#include "thumbnailcache.h"
#include "thumbnailloader.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

using ListFileBytes::be32;
using ListFileBytes::record;

namespace {

// The files whose thumbnails have come, in the order they came.
QStringList arrivedFiles(const QSignalSpy &arrived)
{
    QStringList files;
    for (const QList<QVariant> &arguments : arrived)
        files << arguments.at(0).toString();
    return files;
}

} // namespace

// The lists' thumbnails (ThumbnailCache, ThumbnailLoader): read when their rows come on
// screen, drawn in items of one size, and never holding up the list.
class TestThumbnails : public PhotoListFixture
{
    Q_OBJECT

public:
    TestThumbnails()
        : PhotoListFixture(true)
    { }

private slots:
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
};

void TestThumbnails::iconsArriveLater()
{
    const auto view = makeView();
    view->addFile(photos.at(0));
    view->addFile(photo(QStringLiteral("not there.jpg")));
    const QModelIndex first = view->model()->index(0, 0);
    // The item is there at once with its text and tool tip.
    QCOMPARE(first.data().toString(), QStringLiteral("a.jpg"));
    QCOMPARE(first.data(Qt::ToolTipRole).toString(), photos.at(0));
    auto *thumbnails = view->findChild<ThumbnailCache *>();
    QVERIFY(thumbnails);
    QSignalSpy arrived(thumbnails, &ThumbnailCache::arrived);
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

    // The file that is not there is read as well, and gets no icon.
    QTRY_VERIFY_WITH_TIMEOUT(arrivedFiles(arrived).contains(photo("not there.jpg")), 10000);
    QVERIFY(view->thumbnail(1).isNull());
}

void TestThumbnails::itemGeometryNeverChanges()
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

void TestThumbnails::videoIconComesFromStill()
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
    auto *thumbnails = view->findChild<ThumbnailCache *>();
    QVERIFY(thumbnails);
    QSignalSpy arrived(thumbnails, &ThumbnailCache::arrived);
    showView(*view);

    QTRY_VERIFY_WITH_TIMEOUT(!view->thumbnail(2).isNull(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(arrivedFiles(arrived).contains(capitals), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(arrivedFiles(arrived).contains(photo("no still.jpg")), 10000);
    // ".AVI" in capitals takes its icon from the file itself, which is no picture.
    QVERIFY(view->thumbnail(0).isNull());
    QVERIFY(view->thumbnail(1).isNull());
    QFile::remove(video);
    QFile::remove(capitals);
}

void TestThumbnails::onlyWhatIsOnScreenIsRead()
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

void TestThumbnails::rowsNeverShownAreNotRead()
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
    // Rows never on screen cost no read and no memory.
    QVERIFY(staysFor([&] { return view->thumbnail(0).isNull(); }, 500));
    QVERIFY(view->thumbnail(0).isNull());
    view->scrollToTop();
    QTRY_VERIFY_WITH_TIMEOUT(!view->thumbnail(0).isNull(), 20000);
    for (const QString &copy : qAsConst(copies))
        QFile::remove(copy);
}

void TestThumbnails::thumbnailDecodesAtIconSize()
{
    const QImage image = PictureReader::read(largePhoto, QSize(144, 144)).image;
    QCOMPARE(image.size(), QSize(144, 108));
    // A small picture keeps its size.
    QCOMPARE(PictureReader::read(photos.at(0), QSize(400, 400)).image.size(), QSize(320, 240));
    QVERIFY(PictureReader::read(photo("nothing.jpg"), QSize(144, 144)).image.isNull());
}

void TestThumbnails::iconsFollowTheirRowsAfterRemoval()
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

void TestThumbnails::destroyedWhileIconsPending()
{
    {
        const auto view = makeView();
        for (int i = 0; i < 100; ++i)
            view->addFile(largeColoured.at(i % 5));
    }
    // Icons decoded for the list that is gone must reach nothing.
    QVERIFY(staysFor([&] { return answerer->texts.isEmpty(); }, 200));
    QCOMPARE(readFile(photoListFile()).size(), 4 + 100 * record(largeColoured.at(0)).size());
    QVERIFY(answerer->texts.isEmpty());
}

void TestThumbnails::readThatNeverEndsIsAbandoned()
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
        QVERIFY(staysFor([&] { return ready.count() == 1; }, 100));
        QCOMPARE(ready.count(), 1);

        // Stuck again while the loader goes: it does not wait for ever.
        loader.request(stalled, QSize(144, 144));
        QVERIFY(entered.tryAcquire(1, 10000));
    }
    answer.release();
    QTRY_COMPARE_WITH_TIMEOUT(stuckReads.loadRelaxed(), 2, 10000);
}

void TestThumbnails::filesThatBlockNeverHoldTheList()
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

QTEST_MAIN(TestThumbnails)
#include "tst_thumbnails.moc"
