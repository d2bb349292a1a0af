/*
 * Drives a PhotoView made by the fixture's makeView through adding, hovering, opening, deleting
 * and key handling. After each step it reads the view back through the model, the entries list,
 * the openWindows map and signal spies. listedPaths and itemToolTips let a test compare the
 * entries with the model's items. Editors are found as top-level PreviewWindow widgets. The
 * fixture's answerer records each question text shown and gives back the reply set beforehand.
 */
#include "photolistentry.h"
#include "photolistfile.h"
#include "photolistfixture.h"
#include "photoview.h"
#include "previewwindow.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

// Lets Qt::MouseButton be a QTest data column, as the double-click test's button column needs.
Q_DECLARE_METATYPE(Qt::MouseButton)

using ListFileBytes::be32;
using ListFileBytes::record;

namespace {

// Keeps the keys that reach it from its children.
class KeyRecorder : public QWidget
{
public:
    // Key codes in arrival order; the last test compares it to learn which keys PhotoView lets
    // through to its parent.
    QList<int> keys;

protected:
    // Records every key press that arrives here, including those a child lets propagate.
    void keyPressEvent(QKeyEvent *event) override { keys.append(event->key()); }
};

} // namespace

// Each slot makes its own view, so no list or editor carries over from one slot to the next.
class TestPhotoView : public PhotoListFixture
{
    Q_OBJECT

private slots:
    void viewSettings();
    void strippedName_data();
    void strippedName();
    void addFileKeepsEntriesAndItemsInStep();
    void newEntryIsCurrentAndInView_data();
    void newEntryIsCurrentAndInView();
    void addFileOnceListsAPathOnce();
    void hoverSignals();
    void doubleClickOpensOneEditorPerPhoto_data();
    void doubleClickOpensOneEditorPerPhoto();
    void invalidIndexOpensNothing();
    void editorsGoWithTheList();
    void deleteKey_data();
    void deleteKey();
    void otherKeysAlsoReachTheParent();
};

// Pins the configuration a new view has, and that PhotoView declares exactly these four signals in
// this order, so adding, renaming or reordering a signal fails here.
void TestPhotoView::viewSettings()
{
    const auto view = makeView();
    QVERIFY(view->hasMouseTracking());
    QVERIFY(qobject_cast<QStandardItemModel *>(view->model()));
    // The view is the model's parent, so the model is destroyed with it.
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
    // Starting at methodOffset counts only PhotoView's own methods, not the signals inherited from
    // QListView and its bases.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Signal)
            signatures << QString::fromLatin1(meta->method(i).methodSignature());
    }
    QCOMPARE(signatures, QStringList({"photoViewDeletePressed()", "mouseInItem(QString)",
                                      "mouseOutItem()", "listSaved()"}));
}

// The name is what follows the last slash; a path without one, or an empty path, comes back
// unchanged.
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

// addFile lists duplicates as well as new paths, appending one entry and one model item each time,
// so the two stay the same length and order.
void TestPhotoView::addFileKeepsEntriesAndItemsInStep()
{
    const auto view = makeView();
    view->addFile(photos.at(0));
    view->addFile(photos.at(0));
    view->addFile(photo(QStringLiteral("missing.jpg")));
    QCOMPARE(listedPaths(*view), QStringList({photos.at(0), photos.at(0), photo("missing.jpg")}));
    QCOMPARE(itemToolTips(*view), listedPaths(*view));
    // Item text is the stripped name, while the tooltip holds the full path.
    QCOMPARE(view->model()->index(0, 0).data().toString(), QStringLiteral("a.jpg"));
    QCOMPARE(view->model()->index(2, 0).data().toString(), QStringLiteral("missing.jpg"));
    // A fresh entry's note is null, not merely empty.
    for (const PhotoListEntry *entry : view->entries)
        QVERIFY(entry->note.isNull());
}

// Runs once for each object name given to makeView, so the behaviour is checked for both lists.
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
    // Row 0 is current and the view is scrolled to the top, so row 12 starts outside the viewport;
    // the checks below then show that addFile scrolled to it.
    view->setCurrentIndex(view->model()->index(0, 0));
    view->scrollToTop();
    const QString newest = photo(QStringLiteral("newest.jpg"));

    view->addFile(newest);
    // Twelve rows came before it, so the new one is row 12.
    const QModelIndex added = view->model()->index(12, 0);
    QCOMPARE(view->currentIndex(), added);
    // The new item replaces the earlier selection rather than extending it.
    QCOMPARE(view->selectionModel()->selectedIndexes(), QModelIndexList({added}));
    QVERIFY(view->viewport()->rect().contains(view->visualRect(added)));
    // Hit-testing the centre of the rect shows that the item drawn there is the new path, the one
    // a double click would open.
    QCOMPARE(view->indexAt(view->visualRect(added).center()).data(Qt::ToolTipRole).toString(),
             newest);
}

// addFileOnce returns false and lists nothing when the path is already listed, whether it was
// added by hand or read from the list file.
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
    // Appends records of photo 0 until the bytes exceed PhotoListFile::readAtOnceBytes, so photo
    // 2's record lies beyond the first readAtOnceBytes bytes of the file.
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
    // Photo 2 is already in the list read from the file, so it is refused and the list stays as
    // the file gave it.
    QVERIFY(!next->addFileOnce(photos.at(2)));
    QCOMPARE(listedPaths(*next), expected);
}

// mouseInItem carries the item's path on each move over an item, even when the mouse stays on the
// same one; mouseOutItem follows a move over empty space and also a Leave.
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
        // Sent straight to the viewport, where the item view handles mouse moves, so no real
        // cursor is needed.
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

    // Bottom-right corner of a 500 by 400 view that holds two items, so no item lies under it.
    moveTo(QPoint(490, 390));
    QCOMPARE(out.count(), 1);
    QCOMPARE(in.count(), 2);

    QEvent leave(QEvent::Leave);
    // Leave goes to the view itself, not to its viewport.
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

// Either button opens an item.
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
    // Rows 0 and 2 hold the same photo, so row 2 checks that editors are kept per path, not per
    // row.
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
    // The editor records the row that was double clicked.
    QCOMPARE(first->shownRow(), 0);
    QVERIFY(first->isVisible());
    // A newly opened editor is not maximised; only one brought forward again is.
    QVERIFY(!first->isMaximized());

    doubleClick(view.get(), 1, button);
    QCOMPARE(editors().size(), 2);
    // One editor per path opened so far.
    QCOMPARE(view->openWindows.keys(), QStringList({photos.at(0), photos.at(1)}));

    // The same photo again, also listed twice: its editor comes forward, maximised, and the
    // list's window goes down.
    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view.get()));
    doubleClick(view.get(), 2, button);
    QCOMPARE(editors().size(), 2);
    QVERIFY(first->isMaximized());
    QVERIFY(view->isMinimized());

    // Undoes the minimise that the previous step caused.
    view->showNormal();
    first->close();
    // The editor is deleted when closed, so QTRY waits for the QPointer to clear; its entry then
    // leaves openWindows.
    QTRY_VERIFY(first.isNull());
    QCOMPARE(view->openWindows.keys(), QStringList({photos.at(1)}));
    // With its entry gone, the path opens a new editor, which keeps the total at two.
    doubleClick(view.get(), 0, button);
    QCOMPARE(editors().size(), 2);
    QVERIFY(view->openWindows.value(photos.at(0)));
}

// openItem does nothing with an invalid index: it opens no editor and adds no map entry.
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
    // Destroying the view destroys its editors with it.
    view.reset();
    QVERIFY(editor.isNull());
}

// Columns are the rows selected before the key, the key, the answer to the question, the rows left
// afterwards, and whether the question was asked; answering No or selecting nothing leaves all
// five rows.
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

// In every row the key emits photoViewDeletePressed once. The question is asked only when rows are
// selected, and those rows leave the list only on Yes. Files on disk stay in place.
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
    // Set before the key press, so a question, if asked, gets this answer.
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
    // Removing rows from the list leaves every photo file on disk.
    for (int i = 0; i < 5; ++i)
        QVERIFY(QFileInfo::exists(photos.at(i)));
}

// Keys other than Delete and Backspace act in the view and then reach the parent; those two emit
// the delete signal and go no further.
void TestPhotoView::otherKeysAlsoReachTheParent()
{
    KeyRecorder parent;
    // The parent owns the view, so the view is deleted with parent at the end of the test.
    auto *view = new PhotoView(&parent);
    // Made without makeView, so it is given the photo list's object name here.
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
    // Right moves the current item from row 0 to row 1 and still reaches the parent.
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
