#include "photoview.h"

#include "aviplayer.h"
#include "previewwindow.h"
#include "waitcursor.h"

#include <QApplication>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QSaveFile>
#include <QStandardItemModel>
#include <QStandardPaths>

#include <algorithm>
#include <memory>

namespace {

QString listFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString iconFileFor(const QString &path)
{
    if (path.right(4) == QLatin1String(".avi"))
        return path.left(path.size() - 3) + QLatin1String("jpg");
    return path;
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

    connect(&thumbnailLoader, &ThumbnailLoader::pictureReady, this, &PhotoView::setThumbnail);

    // Written soon after each change, so that a crash or a kill loses nothing.
    saveTimer.setSingleShot(true);
    saveTimer.setInterval(saveDelayMs);
    connect(&saveTimer, &QTimer::timeout, this, &PhotoView::saveSoon);
}

PhotoView::~PhotoView()
{
    // The main window closes the editors before the lists go; any still open would point
    // into the entries and the map.
    const QList<PreviewWindow *> editors = openWindows.values();
    openWindows.clear();
    qDeleteAll(editors);
    // The list first: an icon whose file does not answer must not cost it.
    saveList();
    thumbnailLoader.cancelAll();
    qDeleteAll(entries);
    entries.clear();
}

void PhotoView::addFile(const QString &path)
{
    entries.append(new PhotoListEntry(path));
    appendItem(path);
    listChanged();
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

void PhotoView::appendItem(const QString &path)
{
    // The item shows at once; its icon follows when the picture is decoded.
    auto *item = new QStandardItem(strippedName(path));
    item->setToolTip(path);
    itemModel->appendRow(item);
    const quint64 id = thumbnailLoader.request(iconFileFor(path), iconSize());
    pendingIcons.insert(id, QPersistentModelIndex(item->index()));
}

void PhotoView::setThumbnail(quint64 id, const PictureReader::Picture &picture)
{
    const QPersistentModelIndex index = pendingIcons.take(id);
    if (!index.isValid() || picture.image.isNull())
        return;
    if (QStandardItem *item = itemModel->itemFromIndex(index))
        item->setIcon(QIcon(QPixmap::fromImage(picture.image)));
}

QString PhotoView::listFileName() const
{
    return listFolder() + QLatin1Char('/') + objectName() + QLatin1String(".db");
}

bool PhotoView::loadList()
{
    QDir().mkpath(listFolder());
    QFile file(listFileName());
    // A missing list (the first run) is an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return true;
    QDataStream in(&file);

    qint32 count = 0;
    in >> count;

    WaitCursor wait;
    while (!in.atEnd()) {
        auto entry = std::make_unique<PhotoListEntry>();
        in >> *entry;
        if (in.status() != QDataStream::Ok) {
            qWarning() << "List file" << file.fileName() << "is damaged; reading stopped after"
                       << entries.size() << "entries.";
            break;
        }
        if (!QFileInfo::exists(entry->filePath()))
            continue;
        const QString path = entry->filePath();
        entries.append(entry.release());
        appendItem(path);
    }
    return true;
}

bool PhotoView::saveList()
{
    saveTimer.stop();
    QString reason;
    if (writeList(&reason))
        return true;
    warnCannotWrite(reason);
    return false;
}

void PhotoView::saveSoon()
{
    QString reason;
    if (writeList(&reason)) {
        lastSaveFailed = false;
        return;
    }
    // Said once, not after every capture while the data folder stays unwritable.
    if (!lastSaveFailed)
        warnCannotWrite(reason);
    lastSaveFailed = true;
}

void PhotoView::listChanged()
{
    // A burst of changes, such as a timed series, is written once.
    if (!saveTimer.isActive())
        saveTimer.start();
}

void PhotoView::warnCannotWrite(const QString &reason)
{
    QMessageBox::warning(this, QString(),
                         tr("Cannot write file %1: %2.").arg(listFileName(), reason));
}

bool PhotoView::writeList(QString *reason)
{
    QDir().mkpath(listFolder());
    // Written beside the list and renamed over it, so a failed write keeps the old list.
    QSaveFile file(listFileName());
    if (!file.open(QIODevice::WriteOnly)) {
        *reason = file.errorString();
        return false;
    }

    QDataStream out(&file);
    out << qint32(entries.size());
    {
        WaitCursor wait;
        for (const PhotoListEntry *entry : qAsConst(entries)) {
            if (QFileInfo::exists(entry->filePath()))
                out << *entry;
        }
    }
    // The save file would rename a short write over the list unless told otherwise.
    if (out.status() != QDataStream::Ok || !file.flush()) {
        *reason = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *reason = file.errorString();
        return false;
    }
    return true;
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

    if (selected.size() == entries.size()) {
        itemModel->removeRows(0, itemModel->rowCount());
        qDeleteAll(entries);
        entries.clear();
        listChanged();
        return;
    }

    QList<int> rows;
    for (const QModelIndex &index : selected)
        rows.append(index.row());
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int row : qAsConst(rows)) {
        itemModel->removeRow(row);
        delete entries.takeAt(row);
    }
    listChanged();
}
