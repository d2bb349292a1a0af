/*
 * Checks the context menu of the PhotoView lists: which entries it offers on photo and video
 * lists, and what Open, Save as, Copy, Delete and Delete All do to the files, the list, the
 * clipboard and the trash. UserScript stands in for the user by polling for menus, file dialogs
 * and message boxes, and records what they showed. initTestCase points the home and data folders
 * at a temporary home so that the trash lives there. Each test builds a list with makeList, tells
 * the script what to choose and answer, sends a right click, then compares what the user saw with
 * the state of the files.
 */
#include "aviplayer.h"
#include "photolistentry.h"
#include "photoview.h"
#include "previewwindow.h"
#include "testsupport.h"

#include <phonon/MediaObject>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

using Replies = QList<QMessageBox::StandardButton>;

// Plays the user's part while it lives: chooses an entry of each context menu, names a file
// in each file dialog and answers each message box in turn, and keeps what they showed.
class UserScript : public QObject
{
public:
    // Polls every 10 ms. The timer also fires inside the nested event loops of the menus and
    // dialogs a right click opens, so they are answered while the test is still inside rightClick.
    UserScript()
    {
        connect(&timer, &QTimer::timeout, this, &UserScript::poll);
        timer.start(10);
    }

    // Compared with each action's text as it stands, so a translated entry has to be named in its
    // translated form.
    QString menuChoice; // the entry to choose; none: the menu is left
    // One list per menu seen, holding its entry texts in order.
    QList<QStringList> menus;
    QStringList fileNames; // in turn; an empty name cancels
    QStringList fileCaptions;
    QStringList fileFilters;
    Replies replies; // in turn; No once they run out
    QStringList titles;
    QStringList texts;

private:
    // An open popup menu is handled first; otherwise only a visible modal message box or file
    // dialog is handled, and any other modal window is left alone.
    void poll()
    {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            chooseFrom(menu);
            return;
        }
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            answer(box);
        else if (auto *dialog = qobject_cast<QFileDialog *>(modal))
            nameFile(dialog);
    }

    // Records every entry, then picks the one whose text matches; if several match, the last one
    // wins.
    void chooseFrom(QMenu *menu)
    {
        QStringList entries;
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            entries << action->text();
            if (action->text() == menuChoice)
                chosen = action;
        }
        menus << entries;
        if (chosen)
            menu->setActiveAction(chosen);
        // Return triggers the active entry; Escape closes the menu without choosing anything.
        QTest::keyClick(menu, chosen ? Qt::Key_Return : Qt::Key_Escape);
    }

    void answer(QMessageBox *box)
    {
        // The file dialog's own question before it replaces a file.
        if (qobject_cast<QFileDialog *>(box->parentWidget())) {
            // Answered Yes and not recorded, so titles and texts hold only the boxes the list
            // itself shows.
            box->button(QMessageBox::Yes)->click();
            return;
        }
        titles << box->windowTitle();
        texts << box->text();
        const QMessageBox::StandardButton reply
            = replies.isEmpty() ? QMessageBox::No : replies.takeFirst();
        // A reply is used up even when the box lacks that button. Example: Yes sent to a box that
        // has only Ok falls back to Ok.
        QAbstractButton *button = box->button(reply);
        if (!button)
            button = box->button(QMessageBox::Ok);
        // If neither button exists, the failure is recorded and only this method returns; the box
        // stays up.
        QVERIFY2(button, qPrintable(box->text()));
        button->click();
    }

    void nameFile(QFileDialog *dialog)
    {
        // named is a QPointer, so once a dialog is destroyed it becomes null, and a later dialog
        // counts as new even if it reuses the same address.
        if (dialog != named) {
            named = dialog;
            fileCaptions << dialog->windowTitle();
            // The filters are joined with ';' so that a whole dialog fits in one string; the tests
            // compare them as such.
            fileFilters << dialog->nameFilters().join(QLatin1Char(';'));
            name = fileNames.isEmpty() ? QString() : fileNames.takeFirst();
        } else if (!sinceNamed.hasExpired(500)) {
            // Its answer is on the way, but the dialog is up until it comes.
            return;
        }
        // The dialog reads its folder on a thread of its own and, when that ends late, can
        // take back a name given before: one still up a while later is answered again.
        sinceNamed.start();
        // An empty name stands for the user cancelling, so the dialog is rejected.
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        // selectFile leaves the name field alone once it has the focus.
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(field);
        // The text goes straight into the name field, so the dialog accepts exactly this path.
        field->setText(name);
        // Accepted from the event loop: it may ask before replacing a file.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    }

    // timer drives poll; named and name belong to the dialog answered last, and sinceNamed times
    // when it was last answered.
    QTimer timer;
    QPointer<QFileDialog> named;
    QString name; // the one given to the dialog named last
    QElapsedTimer sinceNamed;
};

// Marks every text of the list's context with it, so that a test sees what passed through it.
class MarkingTranslator : public QTranslator
{
public:
    // Only the PhotoView context is marked. An empty result counts as no translation, so texts
    // from every other context keep their source text.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "PhotoView") != 0)
            return QString();
        return QStringLiteral("[PhotoView] ") + QString::fromUtf8(source);
    }
    // With nothing loaded, the base class would report itself as empty; this keeps it counted as
    // holding translations.
    bool isEmpty() const override { return false; }
};

// Gives the paths in the order of the view's entries, which the tests compare with the paths they
// listed.
QStringList listedPaths(const PhotoView &view)
{
    QStringList paths;
    for (const PhotoListEntry *entry : view.entries)
        paths << entry->filePath();
    return paths;
}

// The photo list's full menu, in order; a video list's menu has no Copy entry.
QStringList allEntries()
{
    return {"Open", "Save as", "Copy", "Delete", "Delete All"};
}

// The state of the trash folder before a test, as set up by makeTrash.
enum class Trash { Usable, CannotBeMade, CannotBeWritten };

} // namespace

// Lets the data functions use Trash and Replies as QFETCH columns.
Q_DECLARE_METATYPE(Trash)
Q_DECLARE_METATYPE(Replies)

class TestListContextMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void entries_data();
    void entries();
    void actionsNeedATarget_data();
    void actionsNeedATarget();
    void openTheTarget_data();
    void openTheTarget();
    void saveAs_data();
    void saveAs();
    void saveAsLeavesTheWindowFree();
    void failedSaveAsNamesTheReason_data();
    void failedSaveAsNamesTheReason();
    void saveAsDialog_data();
    void saveAsDialog();
    void copy_data();
    void copy();
    void deleteOne_data();
    void deleteOne();
    void deleteAll_data();
    void deleteAll();
    void textsFollowTheLanguage();

private:
    void makeList(const QString &name, const QStringList &paths);
    // The centre of a row, in the item area's coordinates, which is what rightClick expects.
    QPoint itemPosition(int row) const
    {
        return view->visualRect(view->model()->index(row, 0)).center();
    }
    QPoint emptySpace() const
    {
        // Five pixels in from the bottom-right corner of the item area; the tests rely on no item
        // reaching that far.
        return QPoint(view->viewport()->width() - 5, view->viewport()->height() - 5);
    }
    void rightClick(const QPoint &pos);
    // The per-user trash under the temporary home.
    QString trashFolder() const { return home.filePath(QStringLiteral(".local/share/Trash")); }
    QStringList trashed() const
    {
        // Only names directly inside the trash's files folder are counted.
        return QDir(trashFolder() + QStringLiteral("/files"))
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }
    void makeTrash(Trash trash);
    QStringList inWorkingFolder() const
    {
        // Hidden entries are counted too, so a hidden leftover also shows up as a failure.
        return QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir home;
    // A new working folder each test, made under the home folder.
    std::unique_ptr<QTemporaryDir> work;
    std::unique_ptr<PhotoView> view;
    std::unique_ptr<UserScript> user;
    QStringList photos;
    QString video;
    QString still;
    QMap<QString, QByteArray> bytes; // what each file held at the start
};

void TestListContextMenu::initTestCase()
{
    QVERIFY(home.isValid());
    // The trash is the one under this home: the files are on its device.
    qputenv("HOME", QFile::encodeName(home.path()));
    // Set before anything asks QStandardPaths, so the lookups below already see the temporary
    // home.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral(".local/share"))));
    qputenv("PHONON_BACKEND", "phonon_gstreamer");
    setTestProgramName();
    // Confirms that the environment took effect before any test trusts where the trash is.
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
             home.filePath(QStringLiteral(".local/share")));
}

void TestListContextMenu::init()
{
    // The XXXXXX is replaced with a unique name, so each test gets a folder of its own.
    work = std::make_unique<QTemporaryDir>(home.filePath(QStringLiteral("work-XXXXXX")));
    QVERIFY(work->isValid());
    // Either call may be the one that matters: the trash can be a folder from an earlier run, or a
    // plain file left by CannotBeMade, which removeRecursively does not remove.
    QDir(trashFolder()).removeRecursively();
    QFile::remove(trashFolder());
    // The program's folder: the only thing in it is what a trash gone wrong would leave.
    QVERIFY(QDir().mkpath(work->filePath(QStringLiteral("here"))));
    QVERIFY(QDir::setCurrent(work->filePath(QStringLiteral("here"))));

    photos.clear();
    bytes.clear();
    for (const QString &name : QStringList{"a.jpg", "b.jpg", "c.jpg"}) {
        QImage image(320, 240, QImage::Format_RGB32);
        // Hues 0, 90 and 180 give a.jpg, b.jpg and c.jpg different contents, so a mixed-up file
        // shows in the byte checks.
        image.fill(QColor::fromHsv(photos.size() * 90, 200, 200));
        const QString path = work->filePath(name);
        QVERIFY(image.save(path, "JPG"));
        photos << path;
    }
    video = work->filePath(QStringLiteral("clip.avi"));
    // The still shares the clip's base name; deleteOne checks that it stays when the clip is
    // deleted.
    still = work->filePath(QStringLiteral("clip.jpg"));
    QVERIFY(writeClip(video, 10, cv::Size(160, 120)));
    QVERIFY(QImage(photos.at(0)).save(still, "JPG"));
    // All five files are recorded, so any check can tell whether a file was changed.
    for (const QString &path : photos + QStringList{video, still})
        bytes.insert(path, readFile(path));

    // A new script each test, so no leftover replies or names carry over. The clipboard text lets
    // tests see that a failed or skipped copy left it alone.
    user = std::make_unique<UserScript>();
    QApplication::clipboard()->setText(QStringLiteral("held before"));
}

void TestListContextMenu::cleanup()
{
    // The script stops polling first, then the view and its windows go, and the working folder is
    // left before it is removed.
    user.reset();
    view.reset();
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    work.reset();
}

void TestListContextMenu::makeList(const QString &name, const QStringList &paths)
{
    view = std::make_unique<PhotoView>(nullptr);
    // The name decides the kind of list: entries_data expects PhotolistView and VideolistView to
    // offer different menus.
    view->setObjectName(name);
    view->resize(600, 400);
    for (const QString &path : paths)
        view->addFile(path);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
}

void TestListContextMenu::rightClick(const QPoint &pos)
{
    // As the list view reports it: in the coordinates of its item area.
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, view->viewport()->mapToGlobal(pos));
    // Delivered at once: the menu, along with every dialog it leads to, runs inside this call.
    QApplication::sendEvent(view->viewport(), &event);
}

void TestListContextMenu::makeTrash(Trash trash)
{
    if (trash == Trash::CannotBeMade) {
        // A plain file where the trash folder should be, so no trash can be made there.
        writeFile(trashFolder(), "not a folder");
    } else if (trash == Trash::CannotBeWritten) {
        QVERIFY(QDir().mkpath(trashFolder() + QStringLiteral("/files")));
        // The files folder exists but info is a plain file, so the trash is there but nothing can
        // be recorded in it.
        writeFile(trashFolder() + QStringLiteral("/info"), "not a folder");
    }
}

void TestListContextMenu::entries_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("current");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("photo list") << "PhotolistView" << true << allEntries();
    QTest::newRow("video list") << "VideolistView" << true
                                << QStringList({"Open", "Save as", "Delete", "Delete All"});
    QTest::newRow("photo list, no current item") << "PhotolistView" << false << QStringList();
    QTest::newRow("video list, no current item") << "VideolistView" << false << QStringList();
}

void TestListContextMenu::entries()
{
    QFETCH(QString, list);
    QFETCH(bool, current);
    QFETCH(QStringList, expected);
    makeList(list, list == QLatin1String("VideolistView") ? QStringList{video} : photos);
    // Row 0 is clicked in every case; whether it is also the current item is what decides the
    // entries.
    view->setCurrentIndex(current ? view->model()->index(0, 0) : QModelIndex());

    rightClick(itemPosition(0));
    // A menu of no entries offers nothing to choose, whether it shows or not.
    if (expected.isEmpty())
        QVERIFY(user->menus.isEmpty() || user->menus == QList<QStringList>{QStringList()});
    else
        QCOMPARE(user->menus, QList<QStringList>{expected});
    QVERIFY(user->texts.isEmpty());
    // Right-clicking alone changes nothing in the list.
    QCOMPARE(view->entries.size(), list == QLatin1String("VideolistView") ? 1 : 3);
}

void TestListContextMenu::actionsNeedATarget_data()
{
    QTest::addColumn<QString>("entry");
    for (const QString &entry : QStringList{"Open", "Save as", "Copy", "Delete"})
        QTest::newRow(qPrintable(entry)) << entry;
}

void TestListContextMenu::actionsNeedATarget()
{
    QFETCH(QString, entry);
    makeList(QStringLiteral("PhotolistView"), photos);
    // The current item is row 1 but the click lands on empty space. Every action needs an item
    // under the mouse, so even with a name and Yes replies ready, nothing may happen.
    view->setCurrentIndex(view->model()->index(1, 0));
    user->menuChoice = entry;
    user->fileNames << work->filePath(QStringLiteral("copy.jpg"));
    user->replies << QMessageBox::Yes << QMessageBox::Yes;

    rightClick(emptySpace());
    // The full menu is still offered; only choosing from it must do nothing.
    QCOMPARE(user->menus, QList<QStringList>{allEntries()});
    QVERIFY(user->fileCaptions.isEmpty());
    QVERIFY(user->texts.isEmpty());
    QVERIFY(view->openWindows.isEmpty());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("held before"));
    QCOMPARE(listedPaths(*view), photos);
    for (const QString &path : qAsConst(photos))
        QCOMPARE(readFile(path), bytes.value(path));
    QVERIFY(!QFileInfo::exists(work->filePath(QStringLiteral("copy.jpg"))));
    QVERIFY(trashed().isEmpty());
}

void TestListContextMenu::openTheTarget_data()
{
    QTest::addColumn<bool>("videoList");
    QTest::newRow("photo") << false;
    QTest::newRow("video") << true;
}

void TestListContextMenu::openTheTarget()
{
    QFETCH(bool, videoList);
    // On the video list the video is the second row, so the clicked row, not the first one,
    // decides what opens.
    const QStringList paths = videoList ? QStringList{photos.at(0), video} : photos;
    makeList(videoList ? QStringLiteral("VideolistView") : QStringLiteral("PhotolistView"), paths);
    // The item under the mouse opens, not the current one.
    view->setCurrentIndex(view->model()->index(0, 0));
    user->menuChoice = QStringLiteral("Open");
    rightClick(itemPosition(1));

    if (videoList) {
        // A video opens in an AviPlayer under the view, with the clicked file as its Phonon
        // source.
        const QList<AviPlayer *> players = view->findChildren<AviPlayer *>();
        QCOMPARE(players.size(), 1);
        auto *media = players.first()->findChild<Phonon::MediaObject *>();
        QVERIFY(media);
        QCOMPARE(media->currentSource().fileName(), video);
        players.first()->close();
    } else {
        // A photo opens in one PreviewWindow, kept in openWindows under its path.
        QCOMPARE(view->openWindows.keys(), QStringList{photos.at(1)});
        QPointer<PreviewWindow> editor = view->openWindows.value(photos.at(1));
        QVERIFY(editor);
        QCOMPARE(editor->shownFile(), photos.at(1));
        QVERIFY(editor->isVisible());
        editor->close();
        // Waits until closing has destroyed the editor, so it does not linger into the next test.
        QTRY_VERIFY(editor.isNull());
    }
    // Opening leaves the list as it was.
    QCOMPARE(listedPaths(*view), paths);
}

void TestListContextMenu::saveAs_data()
{
    QTest::addColumn<QString>("chosen"); // a file name in the working folder; empty: cancel
    QTest::addColumn<bool>("failing");
    QTest::addColumn<bool>("copied");
    QTest::newRow("new name") << "new.jpg" << false << true;
    QTest::newRow("another file") << "b.jpg" << false << true;
    // Saving a file onto itself copies nothing and reports nothing.
    QTest::newRow("itself") << "a.jpg" << false << false;
    QTest::newRow("cancelled") << "" << false << false;
    QTest::newRow("failed copy, new name") << "new.jpg" << true << false;
    QTest::newRow("failed copy, another file") << "b.jpg" << true << false;
}

void TestListContextMenu::saveAs()
{
    QFETCH(QString, chosen);
    QFETCH(bool, failing);
    QFETCH(bool, copied);
    makeList(QStringLiteral("PhotolistView"), photos);
    view->setCurrentIndex(view->model()->index(0, 0));
    user->menuChoice = QStringLiteral("Save as");
    const QString target = chosen.isEmpty() ? QString() : work->filePath(chosen);
    user->fileNames << target;
    // The folder's files before the save, to compare with afterwards.
    const QStringList before = QDir(work->path()).entryList(QDir::Files);
    {
        // A full disk: nothing more than a few bytes can be written.
        std::unique_ptr<FileSizeLimit> full;
        if (failing) {
            // The limit is 64 bytes, far below the size of a 320 by 240 JPG.
            full = std::make_unique<FileSizeLimit>(64);
            QVERIFY(full->isActive());
        }
        rightClick(itemPosition(0));
        // The copy ends off the GUI thread, while the disk is still full.
        if (failing)
            QTRY_VERIFY(!user->texts.isEmpty());
    }

    // One dialog with the photo caption in every row, the cancelled one included.
    QCOMPARE(user->fileCaptions, QStringList{QStringLiteral("Save a JPG image...")});
    // The user's photo is where it was, as it was, whatever happened.
    QCOMPARE(readFile(photos.at(0)), bytes.value(photos.at(0)));
    QCOMPARE(listedPaths(*view), photos);
    if (copied) {
        // Waits for the copy, which finishes after the dialog has closed.
        QTRY_COMPARE(readFile(target), bytes.value(photos.at(0)));
        QVERIFY(user->texts.isEmpty());
    } else if (failing) {
        QCOMPARE(user->titles, QStringList{QStringLiteral("Save as")});
        // The text starts with both paths and a colon; the reason that follows depends on the
        // system.
        const QString start = QStringLiteral("Cannot save %1 as %2: ").arg(photos.at(0), target);
        QVERIFY2(user->texts.value(0).startsWith(start), qPrintable(user->texts.value(0)));
        // At least two characters must follow the colon and its space, so the reason is not empty.
        QVERIFY(user->texts.value(0).size() > start.size() + 1);
        // A file replaced is replaced whole or not at all.
        QCOMPARE(readFile(target), bytes.value(target));
    } else {
        QVERIFY(user->texts.isEmpty());
    }
    for (const QString &path : photos.mid(1)) {
        // When b.jpg is the target of a good copy, it now holds a.jpg's bytes, so it is left out
        // of the check.
        if (!(copied && path == target))
            QCOMPARE(readFile(path), bytes.value(path));
    }
    // No half-written copy is left behind.
    QStringList after = before;
    // A new name adds one file; replacing b.jpg adds none. Example: "new.jpg" gives before plus
    // new.jpg, sorted by name like entryList.
    if (copied && !after.contains(chosen))
        after << chosen;
    after.sort();
    QCOMPARE(QDir(work->path()).entryList(QDir::Files), after);
}

void TestListContextMenu::saveAsLeavesTheWindowFree()
{
    const QString large = work->filePath(QStringLiteral("large.avi"));
    // 64 MiB, large enough that the copy still runs after the menu has returned.
    writeFile(large, QByteArray(64 * 1024 * 1024, 'v'));
    makeList(QStringLiteral("VideolistView"), {large});
    view->setCurrentIndex(view->model()->index(0, 0));
    user->menuChoice = QStringLiteral("Save as");
    const QString target = work->filePath(QStringLiteral("copy.avi"));
    user->fileNames << target;
    rightClick(itemPosition(0));

    // The menu has returned to the event loop before the copy is done.
    QCOMPARE(user->fileCaptions.size(), 1);
    // The target is not there yet when the menu returns.
    QVERIFY(!QFileInfo::exists(target));
    // Up to 30 seconds for the whole 64 MiB to land.
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(target).size(), qint64(64 * 1024 * 1024), 30000);
    QCOMPARE(readFile(target), readFile(large));
    QVERIFY(user->texts.isEmpty());
}

void TestListContextMenu::failedSaveAsNamesTheReason_data()
{
    QTest::addColumn<int>("sourceBytes");
    QTest::addColumn<int>("limitBytes"); // 0: into a read-only folder, without a limit
    QTest::addColumn<QString>("reason");
    // 10000 bytes against a 4096-byte limit.
    QTest::newRow("file-size limit, written in one piece") << 10000 << 4096 << "File too large";
    // Larger than what a file buffers before it writes.
    QTest::newRow("file-size limit, written in pieces")
        << 3 * 1024 * 1024 << 1536 * 1024 << "File too large";
    // The two reasons are the system's messages for an over-large file and for a denied write.
    QTest::newRow("read-only folder") << 10000 << 0 << "Permission denied";
}

void TestListContextMenu::failedSaveAsNamesTheReason()
{
    QFETCH(int, sourceBytes);
    QFETCH(int, limitBytes);
    QFETCH(QString, reason);
    // A process running as root can still write into the folder, so that row cannot fail as
    // expected and is skipped.
    if (limitBytes == 0 && !ReadOnlyFolder::stopsThisProcess())
        QSKIP("Root writes into a read-only folder.");
    const QString source = work->filePath(QStringLiteral("source.avi"));
    QVERIFY(writeFile(source, QByteArray(sourceBytes, 'v')));
    const QString folder = work->filePath(QStringLiteral("copies"));
    QVERIFY(QDir().mkpath(folder));
    const QString target = folder + QStringLiteral("/copy.avi");
    makeList(QStringLiteral("VideolistView"), {source});
    view->setCurrentIndex(view->model()->index(0, 0));
    user->menuChoice = QStringLiteral("Save as");
    user->fileNames << target;
    {
        std::unique_ptr<FileSizeLimit> limit;
        std::unique_ptr<ReadOnlyFolder> readOnly;
        if (limitBytes > 0)
            limit = std::make_unique<FileSizeLimit>(rlim_t(limitBytes));
        else
            readOnly = std::make_unique<ReadOnlyFolder>(folder);
        rightClick(itemPosition(0));
        // The copy ends off the GUI thread, while the fault lasts.
        QTRY_VERIFY_WITH_TIMEOUT(!user->texts.isEmpty(), 10000);
    }
    QCOMPARE(user->titles, QStringList{QStringLiteral("Save as")});
    QCOMPARE(user->texts,
             QStringList{QStringLiteral("Cannot save %1 as %2: %3.").arg(source, target, reason)});
    // Hidden files count too, so not even a partial or temporary copy may be left in the folder.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestListContextMenu::saveAsDialog_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("filter");
    QTest::newRow("video") << "clip.avi"
                           << "Save a AVI movie..."
                           << "Movies (*.avi)";
    // The caption follows the file's extension, and an upper-case AVI is not recognised as a
    // movie.
    QTest::newRow("video in capitals") << "CLIP.AVI"
                                       << "Save a JPG image..."
                                       << "Images (*.jpg)";
    QTest::newRow("photo") << "a.jpg"
                           << "Save a JPG image..."
                           << "Images (*.jpg)";
}

void TestListContextMenu::saveAsDialog()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, filter);
    const QString path = work->filePath(name);
    // a.jpg already exists; the other names are filled with the clip's bytes.
    if (!QFileInfo::exists(path))
        QVERIFY(QFile::copy(video, path));
    makeList(QStringLiteral("VideolistView"), {path});
    view->setCurrentIndex(view->model()->index(0, 0));
    user->menuChoice = QStringLiteral("Save as");
    // No file name is queued, so the dialog is cancelled once its caption and filter are recorded.
    rightClick(itemPosition(0));
    QCOMPARE(user->fileCaptions, QStringList{caption});
    QCOMPARE(user->fileFilters, QStringList{filter});
}

void TestListContextMenu::copy_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason"); // empty: copied
    QTest::newRow("photo") << "b.jpg"
                           << "";
    // gone.jpg is never created, so it cannot be read.
    QTest::newRow("missing") << "gone.jpg"
                             << "gone.jpg cannot be read as a picture.";
    QTest::newRow("not a picture") << "text.jpg"
                                   << "text.jpg cannot be read as a picture.";
    QTest::newRow("a folder") << "folder.jpg"
                              << "folder.jpg is not a picture file.";
}

void TestListContextMenu::copy()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);
    const QString path = work->filePath(file);
    if (file == QLatin1String("text.jpg"))
        writeFile(path, "no picture at all");
    if (file == QLatin1String("folder.jpg"))
        QVERIFY(QDir().mkpath(path));
    // The file under test is row 1 and is clicked while row 0 is current, so the clicked item is
    // the one copied.
    makeList(QStringLiteral("PhotolistView"), {photos.at(0), path});
    view->setCurrentIndex(view->model()->index(0, 0));
    user->menuChoice = QStringLiteral("Copy");
    rightClick(itemPosition(1));

    if (reason.isEmpty()) {
        const QImage copied = QApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(320, 240));
        // The centre pixels are compared as colour names, so both must decode the JPG the same
        // way.
        QCOMPARE(copied.pixelColor(160, 120).name(), QImage(path).pixelColor(160, 120).name());
        QVERIFY(user->texts.isEmpty());
        return;
    }
    // Reported, and what the clipboard held stays there.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("held before"));
    QCOMPARE(user->titles, QStringList{QStringLiteral("Copy")});
    // The reason names the file as well, and this message has no closing full stop.
    QCOMPARE(user->texts, QStringList{QStringLiteral("Cannot copy %1: %2").arg(path, reason)});
}

void TestListContextMenu::deleteOne_data()
{
    QTest::addColumn<bool>("videoList");
    QTest::addColumn<Trash>("trash");
    QTest::addColumn<Replies>("replies");
    // questions counts the confirming boxes; a failure adds one more box after them.
    QTest::addColumn<QString>("outcome"); // trashed, deleted, kept or failed
    QTest::addColumn<int>("questions");

    const Replies yes{QMessageBox::Yes}, no{QMessageBox::No};
    const Replies yesYes{QMessageBox::Yes, QMessageBox::Yes};
    const Replies yesNo{QMessageBox::Yes, QMessageBox::No};
    QTest::newRow("photo") << false << Trash::Usable << yes << "trashed" << 1;
    QTest::newRow("photo, answer no") << false << Trash::Usable << no << "kept" << 1;
    QTest::newRow("video: its still stays") << true << Trash::Usable << yes << "trashed" << 1;
    QTest::newRow("no trash, deleted for good")
        << false << Trash::CannotBeMade << yesYes << "deleted" << 2;
    QTest::newRow("no trash, kept") << false << Trash::CannotBeMade << yesNo << "kept" << 2;
    QTest::newRow("trash not writable, deleted for good")
        << false << Trash::CannotBeWritten << yesYes << "deleted" << 2;
    QTest::newRow("video, no trash, deleted for good")
        << true << Trash::CannotBeMade << yesYes << "deleted" << 2;
    // With no trash and a non-empty folder as target, deleting for good also fails.
    QTest::newRow("cannot be deleted") << false << Trash::CannotBeMade << yesYes << "failed" << 2;
}

void TestListContextMenu::deleteOne()
{
    QFETCH(bool, videoList);
    QFETCH(Trash, trash);
    QFETCH(Replies, replies);
    QFETCH(QString, outcome);
    QFETCH(int, questions);
    makeTrash(trash);
    // A folder under the list's name cannot be deleted as a file.
    QString target = videoList ? video : photos.at(1);
    if (outcome == QLatin1String("failed")) {
        target = work->filePath(QStringLiteral("folder.jpg"));
        // A file inside the folder means the target is a folder that is not empty.
        writeFile(target + QStringLiteral("/inside.jpg"), "x");
    }
    // The target is always row 1, the row that is clicked.
    const QStringList paths = videoList ? QStringList{photos.at(0), target}
                                        : QStringList{photos.at(0), target, photos.at(2)};
    makeList(videoList ? QStringLiteral("VideolistView") : QStringLiteral("PhotolistView"), paths);
    view->setCurrentIndex(view->model()->index(0, 0));
    user->menuChoice = QStringLiteral("Delete");
    user->replies = replies;
    rightClick(itemPosition(1));

    // The moves end off the GUI thread; what follows them comes then.
    QTRY_COMPARE(user->texts.size(), questions + (outcome == QLatin1String("failed") ? 1 : 0));
    QCOMPARE(user->texts.value(0), QStringLiteral("Do you really want to move %1 to the trash?")
                                       .arg(QFileInfo(target).fileName()));
    if (questions > 1) {
        const QString second = user->texts.value(1);
        // The second box lists the path with the reason and asks whether to delete for good.
        QVERIFY2(second.startsWith(
                     QStringLiteral("1 file(s) cannot be moved to the trash:\n%1: ").arg(target))
                     && second.endsWith(
                         QStringLiteral("\nDelete them for good? They cannot be restored.")),
                 qPrintable(second));
    }

    QStringList remaining = paths;
    if (outcome == QLatin1String("trashed") || outcome == QLatin1String("deleted"))
        remaining.removeOne(target);
    QTRY_COMPARE(listedPaths(*view), remaining);
    // The file stays only when it was kept or when deleting it failed.
    QCOMPARE(QFileInfo::exists(target),
             outcome == QLatin1String("kept") || outcome == QLatin1String("failed"));
    if (outcome == QLatin1String("kept"))
        QCOMPARE(readFile(target), bytes.value(target));
    if (outcome == QLatin1String("trashed")) {
        QCOMPARE(trashed(), QStringList{QFileInfo(target).fileName()});
        QCOMPARE(readFile(trashFolder() + QStringLiteral("/files/") + QFileInfo(target).fileName()),
                 bytes.value(target));
        // Each trashed file gets a .trashinfo record with a Trash Info group, following the
        // freedesktop trash layout.
        const QSettings info(trashFolder() + QStringLiteral("/info/") + QFileInfo(target).fileName()
                                 + QStringLiteral(".trashinfo"),
                             QSettings::IniFormat);
        QVERIFY(info.childGroups().contains(QStringLiteral("Trash Info")));
    } else if (trash == Trash::Usable) {
        // With a usable trash, nothing is moved to it unless the row trashes.
        QVERIFY(trashed().isEmpty());
    }
    if (outcome == QLatin1String("failed")) {
        QCOMPARE(user->titles.last(), QStringLiteral("Delete Files"));
        QVERIFY2(user->texts.last().startsWith(QStringLiteral("Cannot delete %1: ").arg(target)),
                 qPrintable(user->texts.last()));
    }
    // The other files are untouched, and so is a video's still.
    for (const QString &path : qAsConst(photos)) {
        if (path != target)
            QCOMPARE(readFile(path), bytes.value(path));
    }
    // The still shares the clip's name but is a file of its own, and it stays even when the clip
    // is deleted.
    QCOMPARE(readFile(still), bytes.value(still));
    // Nothing lands in the working folder, where a trash that cannot be made would put it.
    QCOMPARE(inWorkingFolder(), QStringList());
}

void TestListContextMenu::deleteAll_data()
{
    QTest::addColumn<Trash>("trash");
    QTest::addColumn<int>("count");
    QTest::addColumn<Replies>("replies");
    QTest::addColumn<QString>("outcome"); // trashed, deleted or kept
    const Replies yes{QMessageBox::Yes}, no{QMessageBox::No};
    const Replies yesYes{QMessageBox::Yes, QMessageBox::Yes};
    const Replies yesNo{QMessageBox::Yes, QMessageBox::No};
    QTest::newRow("trashed") << Trash::Usable << 3 << yes << "trashed";
    QTest::newRow("answer no") << Trash::Usable << 3 << no << "kept";
    QTest::newRow("no trash, deleted for good") << Trash::CannotBeMade << 3 << yesYes << "deleted";
    QTest::newRow("no trash, kept") << Trash::CannotBeMade << 3 << yesNo << "kept";
    QTest::newRow("many, no trash") << Trash::CannotBeMade << 14 << yesYes << "deleted";
}

void TestListContextMenu::deleteAll()
{
    QFETCH(Trash, trash);
    QFETCH(int, count);
    QFETCH(Replies, replies);
    QFETCH(QString, outcome);
    makeTrash(trash);
    QStringList paths = photos;
    // Extra copies of a.jpg bring the list up to count files. Example: 14 adds more3.jpg to
    // more13.jpg.
    for (int i = paths.size(); i < count; ++i) {
        paths << work->filePath(QStringLiteral("more%1.jpg").arg(i));
        QVERIFY(QFile::copy(photos.at(0), paths.last()));
    }
    // One listed file is gone already: it leaves the list without a word.
    const QString gone = work->filePath(QStringLiteral("gone.jpg"));
    // The list holds count files plus gone.jpg, which does not exist.
    makeList(QStringLiteral("PhotolistView"), paths + QStringList{gone});
    view->setCurrentIndex(view->model()->index(0, 0));
    user->menuChoice = QStringLiteral("Delete All");
    user->replies = replies;
    // From empty space too: Delete All needs no item under the mouse.
    rightClick(emptySpace());

    // A second question comes only when the trash fails after the first answer was Yes.
    const bool asksAgain = trash != Trash::Usable && replies.first() == QMessageBox::Yes;
    QTRY_COMPARE(user->texts.size(), asksAgain ? 2 : 1);
    QCOMPARE(user->texts.value(0),
             QStringLiteral("Do you really want to move the %1 listed file(s) to the trash?")
                 .arg(count + 1));
    if (asksAgain) {
        const QStringList lines = user->texts.at(1).split(QLatin1Char('\n'));
        // The second one counts only the files that exist, since gone.jpg has already left the
        // list.
        QCOMPARE(lines.first(),
                 QStringLiteral("%1 file(s) cannot be moved to the trash:").arg(count));
        // The first ten are named, with the reason.
        QCOMPARE(lines.size(), 2 + qMin(count, 10) + (count > 10 ? 1 : 0));
        // The reason for the first file starts with "the trash folder ".
        QVERIFY2(lines.at(1).startsWith(paths.first() + QStringLiteral(": the trash folder ")),
                 qPrintable(lines.at(1)));
        if (count > 10)
            QCOMPARE(lines.at(11), QStringLiteral("... and %1 more.").arg(count - 10));
    }

    if (outcome == QLatin1String("kept")) {
        // With a usable trash and No, nothing happens and gone.jpg stays listed (4 for 3 files);
        // after Yes then No it has already left (3).
        QCOMPARE(listedPaths(*view).size(), count + (trash == Trash::Usable ? 1 : 0));
        for (const QString &path : qAsConst(paths))
            QVERIFY(QFileInfo::exists(path));
    } else {
        // Waits for the moves to end off the GUI thread and for the list to empty.
        QTRY_VERIFY(view->entries.isEmpty());
        QCOMPARE(view->model()->rowCount(), 0);
        for (const QString &path : qAsConst(paths))
            QVERIFY(!QFileInfo::exists(path));
        // Only the files that exist reach the trash; gone.jpg is not counted.
        QCOMPARE(trashed().size(), outcome == QLatin1String("trashed") ? count : 0);
    }
    QCOMPARE(inWorkingFolder(), QStringList());
}

void TestListContextMenu::textsFollowTheLanguage()
{
    makeList(QStringLiteral("PhotolistView"), photos);
    view->setCurrentIndex(view->model()->index(0, 0));
    // On the stack, and removed before it goes out of scope.
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The menu's texts change only when retranslated, so this call is what brings the marks in.
    view->retranslateMenu();
    // The choice has to name the marked text, or the script would find no entry to choose.
    user->menuChoice = QStringLiteral("[PhotoView] Save as");
    rightClick(itemPosition(0));
    QCoreApplication::removeTranslator(&translator);

    QStringList marked;
    for (const QString &entry : allEntries())
        marked << QStringLiteral("[PhotoView] ") + entry;
    // Every entry passed through the translator.
    QCOMPARE(user->menus, QList<QStringList>{marked});
    // The save dialog's caption and filter stay as they are.
    QCOMPARE(user->fileCaptions, QStringList{QStringLiteral("Save a JPG image...")});
    QCOMPARE(user->fileFilters, QStringList{QStringLiteral("Images (*.jpg)")});

    // With the translator gone, a second retranslation brings back the plain texts. The empty
    // choice makes the script close the menu with Escape.
    view->retranslateMenu();
    user->menuChoice.clear();
    rightClick(itemPosition(0));
    // The last menu seen holds the untranslated entries again.
    QCOMPARE(user->menus.last(), allEntries());
}

QTEST_MAIN(TestListContextMenu)
#include "tst_listcontextmenu.moc"
