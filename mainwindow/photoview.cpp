#include "photoview.h"

#include "aviplayer.h"
#include "descriptorwrite.h"
#include "desktoptrash.h"
#include "errorbox.h"
#include "fileidentity.h"
#include "photolistfile.h"
#include "picturereader.h"
#include "previewwindow.h"
#include "thumbnailcache.h"
#include "thumbnaildelegate.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QSaveFile>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QVector>
#include <QtConcurrent>

#include <algorithm>

namespace {

QString iconFileFor(const QString &path)
{
    if (path.right(4) == QLatin1String(".avi"))
        return path.left(path.size() - 3) + QLatin1String("jpg");
    return path;
}

// A message box shows the first few of many lines.
QString summary(const QStringList &lines)
{
    constexpr int shown = 10;
    QStringList text = lines.mid(0, shown);
    if (lines.size() > shown)
        text << PhotoView::tr("... and %n more.", nullptr, lines.size() - shown);
    return text.join(QLatin1Char('\n'));
}

// The copy is written beside the target and renamed over it when whole, so a
// failed copy leaves the target as it was; the source is only read.
bool copyFile(const QString &from, const QString &to, QString *reason)
{
    // Opening a pipe or a device would wait for a writer that may never come.
    const QFileInfo info(from);
    if (!info.isFile()) {
        *reason = info.exists() ? PhotoView::tr("it is not a regular file")
                                : PhotoView::tr("it does not exist");
        return false;
    }
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        *reason = source.errorString();
        return false;
    }
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly)) {
        *reason = target.errorString();
        return false;
    }
    // Past the save file's buffer, so that a write that fails is one that tells why; a buffered
    // file that is flushed keeps only that some of it failed ("Unknown error").
    int failure = 0;
    for (;;) {
        const QByteArray chunk = source.read(1 << 20);
        if (chunk.isEmpty())
            break;
        failure = DescriptorWrite::writeAll(target.handle(), chunk);
        if (failure != 0)
            break;
    }
    // The save file would rename a short write over the target unless told otherwise.
    const bool read = source.error() == QFileDevice::NoError;
    if (!read || failure != 0) {
        *reason = read ? qt_error_string(failure) : source.errorString();
        target.cancelWriting();
        return false;
    }
    if (!target.commit()) {
        *reason = target.errorString();
        return false;
    }
    return true;
}

// What became of one file the trash was asked to take.
struct TrashResult
{
    bool moved = false;
    QString reason;
};

QVector<TrashResult> moveAllToTrash(const QStringList &paths)
{
    QVector<TrashResult> results;
    for (const QString &path : paths) {
        TrashResult result;
        // One that is gone already leaves the list all the same.
        result.moved = !QFileInfo::exists(path) || DesktopTrash::moveToTrash(path, &result.reason);
        results << result;
    }
    return results;
}

} // namespace

PhotoView::PhotoView(QWidget *parent)
    : QListView(parent)
{
    setMouseTracking(true);
    itemModel = new QStandardItemModel(this);
    setModel(itemModel);
    setViewMode(QListView::IconMode);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setGridSize(QSize(148, 160));
    setIconSize(QSize(144, 144));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every item as large as a thumbnail and its name from the start, drawn with the
    // thumbnail of the moment: an icon that arrives later never changes the item's geometry.
    setUniformItemSizes(true);
    setItemDelegate(new ThumbnailDelegate(
        gridSize() - QSize(4, 4),
        [this](const QModelIndex &index) { return thumbnailToDraw(index); }, this));
    thumbnails = new ThumbnailCache(this);
    connect(thumbnails, &ThumbnailCache::arrived, this, [this] { viewport()->update(); });

    openAction = new QAction(this);
    saveAsAction = new QAction(this);
    copyAction = new QAction(this);
    deleteAction = new QAction(this);
    deleteAllAction = new QAction(this);
    retranslateMenu();
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &PhotoView::ShowContextMenu);

    fileWork.setMaxThreadCount(1);
    // Reads queued for rows scrolled past would hold up those now on screen.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, thumbnails,
            &ThumbnailCache::dropQueued);

    listFile = new PhotoListFile(this, &entries);
    connect(listFile, &PhotoListFile::entriesRead, this, &PhotoView::appendRead);
    connect(listFile, &PhotoListFile::written, this, [this](bool ok) {
        if (ok)
            emit listSaved();
    });
}

PhotoView::~PhotoView()
{
    // The main window closes the editors before the lists go; any still open would point
    // into the entries and the map.
    const QList<PreviewWindow *> editors = openWindows.values();
    openWindows.clear();
    qDeleteAll(editors);
    // The list first: an icon whose file does not answer must not cost it (the thumbnails go
    // with the list's children, after this).
    saveList();
    qDeleteAll(entries);
    entries.clear();
}

void PhotoView::addFile(const QString &path)
{
    // After what the list file holds.
    listFile->finishReading();
    entries.append(new PhotoListEntry(path));
    appendItem(path);
    // The newest is the one a double click on the last item is meant to open.
    const QModelIndex added = itemModel->index(itemModel->rowCount() - 1, 0);
    setCurrentIndex(added);
    scrollTo(added);
    listFile->changed();
}

bool PhotoView::addFileOnce(const QString &path)
{
    listFile->finishReading();
    const bool listed = std::any_of(entries.cbegin(), entries.cend(), [&path](const auto *entry) {
        return entry->filePath() == path;
    });
    if (!listed)
        addFile(path);
    return !listed;
}

bool PhotoView::isVideoList() const
{
    return objectName() == QLatin1String("VideolistView");
}

void PhotoView::openItem(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    qDebug() << index.data(Qt::DisplayRole).toString();
    if (isVideoList()) {
        // The entry may name the still beside the video; the player gets the video.
        const QString listed = index.data(Qt::ToolTipRole).toString();
        const QString video = listed.left(listed.size() - 3) + QLatin1String("avi");
        // A dialog-type child of the list that deletes itself when closed.
        auto *player = new AviPlayer(this, video);
        player->showNormal();
        return;
    }
    openPhoto(index.row());
}

void PhotoView::openPhoto(int row)
{
    const QString path = entries.at(row)->filePath();
    if (PreviewWindow *editor = openWindows.value(path)) {
        if (QWidget *active = QApplication::activeWindow())
            active->showMinimized();
        editor->showMaximized();
        editor->raise();
        editor->activateWindow();
        return;
    }
    auto *editor = new PreviewWindow(nullptr, &entries, row, &openWindows);
    editor->showNormal();
    openWindows.insert(path, editor);
}

// Whichever button was pressed: the first click made the item current.
void PhotoView::mouseDoubleClickEvent(QMouseEvent *)
{
    openItem(currentIndex());
}

QString PhotoView::strippedName(const QString &fullFileName)
{
    return QFileInfo(fullFileName).fileName();
}

QStandardItem *PhotoView::newItem(const QString &path)
{
    // The item shows at once; its thumbnail is read when it comes on screen.
    auto *item = new QStandardItem(strippedName(path));
    item->setToolTip(path);
    return item;
}

void PhotoView::appendItem(const QString &path)
{
    itemModel->appendRow(newItem(path));
}

QPixmap PhotoView::thumbnail(int row) const
{
    return thumbnails->thumbnail(
        iconFileFor(itemModel->index(row, 0).data(Qt::ToolTipRole).toString()));
}

QPixmap PhotoView::thumbnailToDraw(const QModelIndex &index)
{
    return thumbnails->fetch(iconFileFor(index.data(Qt::ToolTipRole).toString()), iconSize());
}

QString PhotoView::listFileName() const
{
    return listFile->fileName();
}

bool PhotoView::loadList()
{
    listFile->read();
    return true;
}

bool PhotoView::saveList()
{
    return listFile->save();
}

void PhotoView::appendRead(const QList<PhotoListEntry> &read)
{
    // Rows added one by one would each be announced to the view and laid out anew.
    QList<QStandardItem *> items;
    for (const PhotoListEntry &entry : read) {
        entries.append(new PhotoListEntry(entry));
        items.append(newItem(entry.filePath()));
    }
    itemModel->invisibleRootItem()->appendRows(items);
}

void PhotoView::mouseMoveEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        emit mouseOutItem();
        return;
    }
    qDebug() << index.data(Qt::DisplayRole).toString();
    emit mouseInItem(index.data(Qt::ToolTipRole).toString());
}

void PhotoView::leaveEvent(QEvent *)
{
    emit mouseOutItem();
}

void PhotoView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        deleteSelected();
        emit photoViewDeletePressed();
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
    event->ignore();
}

void PhotoView::deleteSelected()
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr("Remove Pictures"), tr("Do you really want to remove the selected photos?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return;

    QList<int> rows;
    for (const QModelIndex &index : selected)
        rows.append(index.row());
    removeRows(rows);
}

void PhotoView::removeRows(QList<int> rows)
{
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.isEmpty())
        return;
    if (rows.size() == entries.size()) {
        itemModel->removeRows(0, itemModel->rowCount());
        qDeleteAll(entries);
        entries.clear();
        listFile->changed();
        return;
    }
    // From the highest row down, so that the rows still to go keep their numbers.
    for (int row : qAsConst(rows)) {
        itemModel->removeRow(row);
        delete entries.takeAt(row);
    }
    listFile->changed();
}

void PhotoView::retranslateMenu()
{
    openAction->setText(tr("Open"));
    saveAsAction->setText(tr("Save as"));
    copyAction->setText(tr("Copy"));
    deleteAction->setText(tr("Delete"));
    deleteAllAction->setText(tr("Delete All"));
}

void PhotoView::ShowContextMenu(const QPoint &pos)
{
    QMenu menu(this);
    if (currentIndex().isValid()) {
        menu.addAction(openAction);
        menu.addAction(saveAsAction);
        if (!isVideoList())
            menu.addAction(copyAction);
        menu.addAction(deleteAction);
        menu.addAction(deleteAllAction);
    }
    const QAction *chosen = menu.exec(viewport()->mapToGlobal(pos));
    if (!chosen)
        return;
    if (chosen == deleteAllAction) {
        listFile->finishReading();
        QList<int> rows;
        for (int row = 0; row < entries.size(); ++row)
            rows.append(row);
        deleteFiles(rows, tr("Do you really want to move the %n listed file(s) to the trash?",
                             nullptr, rows.size()));
        return;
    }
    const QModelIndex target = indexAt(pos);
    if (!target.isValid())
        return;
    const QString path = target.data(Qt::ToolTipRole).toString();
    if (chosen == openAction)
        openItem(target);
    else if (chosen == saveAsAction)
        saveAs(path);
    else if (chosen == copyAction)
        copyPicture(path);
    else if (chosen == deleteAction)
        deleteFiles({target.row()},
                    tr("Do you really want to move %1 to the trash?").arg(strippedName(path)));
}

void PhotoView::saveAs(const QString &path)
{
    const bool video = path.right(3) == QLatin1String("avi");
    const QString name = QFileDialog::getSaveFileName(
        this, video ? QStringLiteral("Save a AVI movie...") : QStringLiteral("Save a JPG image..."),
        QString(), video ? QStringLiteral("Movies (*.avi)") : QStringLiteral("Images (*.jpg)"));
    // Cancelled, or the file itself under any of its names, which is never removed in favour of
    // itself.
    if (name.isEmpty() || FileIdentity::sameFile(path, name))
        return;
    auto *watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, path, name] {
        const QString reason = watcher->result();
        watcher->deleteLater();
        if (!reason.isNull())
            reportFailures(tr("Save as"),
                           {tr("Cannot save %1 as %2: %3.").arg(path, name, reason)});
    });
    // A large file or a slow disk must not hold up the window; null: copied.
    watcher->setFuture(QtConcurrent::run(&fileWork, [path, name] {
        QString reason;
        return copyFile(path, name, &reason) ? QString() : reason;
    }));
}

void PhotoView::copyPicture(const QString &path)
{
    const PictureReader::Picture picture = PictureReader::read(path);
    // A picture that cannot be read leaves the clipboard as it was.
    if (picture.status != PictureReader::Status::Ok) {
        reportFailures(tr("Copy"),
                       {tr("Cannot copy %1: %2").arg(path, PictureReader::message(picture, path))});
        return;
    }
    QApplication::clipboard()->setImage(picture.image, QClipboard::Clipboard);
}

void PhotoView::deleteFiles(const QList<int> &rows, const QString &question)
{
    if (rows.isEmpty())
        return;
    if (QMessageBox::question(this, tr("Delete Files"), question,
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        != QMessageBox::Yes)
        return;

    // The rows are held by index: the list may change while the moves run or a question is
    // open.
    QList<QPersistentModelIndex> indexes;
    QStringList paths;
    for (int row : qAsConst(rows)) {
        indexes << QPersistentModelIndex(itemModel->index(row, 0));
        paths << entries.at(row)->filePath();
    }
    // The moves run off the GUI thread (a slow or stalled drive must not hold the window up);
    // what they could not move is asked about when they end.
    auto *watcher = new QFutureWatcher<QVector<TrashResult>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, indexes, paths] {
        const QVector<TrashResult> results = watcher->result();
        watcher->deleteLater();
        QList<QPersistentModelIndex> gone;
        QList<QPersistentModelIndex> kept;
        QStringList keptReasons;
        for (int i = 0; i < results.size(); ++i) {
            if (results.at(i).moved) {
                gone << indexes.at(i);
            } else {
                kept << indexes.at(i);
                keptReasons << tr("%1: %2").arg(paths.at(i), results.at(i).reason);
            }
        }
        finishDeletion(gone, kept, keptReasons);
    });
    watcher->setFuture(QtConcurrent::run(&fileWork, moveAllToTrash, paths));
}

void PhotoView::finishDeletion(QList<QPersistentModelIndex> gone,
                               const QList<QPersistentModelIndex> &kept,
                               const QStringList &keptReasons)
{
    QStringList failures;
    if (!kept.isEmpty()
        && QMessageBox::question(this, tr("Delete Files"),
                                 tr("%n file(s) cannot be moved to the trash:\n%1\nDelete them for "
                                    "good? They cannot be restored.",
                                    nullptr, kept.size())
                                     .arg(summary(keptReasons)),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               == QMessageBox::Yes) {
        for (const QPersistentModelIndex &index : qAsConst(kept)) {
            if (!index.isValid())
                continue;
            QFile file(entries.at(index.row())->filePath());
            if (file.remove() || !file.exists())
                gone << index;
            else
                failures << tr("Cannot delete %1: %2.").arg(file.fileName(), file.errorString());
        }
    }

    QList<int> goneRows;
    for (const QPersistentModelIndex &index : qAsConst(gone)) {
        if (index.isValid())
            goneRows << index.row();
    }
    removeRows(goneRows);
    reportFailures(tr("Delete Files"), failures);
}

void PhotoView::reportFailures(const QString &title, const QStringList &failures)
{
    if (!failures.isEmpty())
        ErrorBox::show(this, title, summary(failures));
}
