#ifndef PHOTOVIEW_H
#define PHOTOVIEW_H

#include "photolistentry.h"
#include "thumbnailloader.h"

#include <QCache>
#include <QFutureWatcher>
#include <QHash>
#include <QList>
#include <QListView>
#include <QMap>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <QVector>

class PreviewWindow;
class QAction;

class QStandardItem;
class QStandardItemModel;

// The thumbnail list of photos or videos, with its list file. It takes the video
// behaviour when its object name is "VideolistView".
class PhotoView : public QListView
{
    Q_OBJECT

private:
    QStandardItemModel *itemModel;

public:
    explicit PhotoView(QWidget *parent);
    ~PhotoView() override;

    // Appends the file as the list's last item, which becomes its current item, in view.
    void addFile(const QString &path);
    // Appends it unless the list holds it already (after what the list file holds); whether it
    // did.
    bool addFileOnce(const QString &path);
    // Opens the item of a row: a video in a new player window, a photo in its editor (the one
    // already open for it, if any).
    void openItem(const QModelIndex &index);
    static QString strippedName(const QString &fullFileName);

    // Lists the entries of the list file whose files are there. A list file longer than
    // listReadAtOnceBytes is read off the GUI thread, and its entries follow shortly.
    bool loadList();
    static constexpr qint64 listReadAtOnceBytes = 64 * 1024;
    // Writes the list file now; a change is written by itself saveDelayMs later.
    bool saveList();
    static constexpr int saveDelayMs = 1000;

    // The file the list is kept in: the application data folder and the object name.
    QString listFileName() const;

    // Sets the context menu's texts in the current language.
    void retranslateMenu();

    // The thumbnail drawn for a row: null until it has been read, which happens only once the
    // row has been on screen.
    QPixmap thumbnail(int row) const;
    static constexpr int thumbnailCacheKiB = 16 * 1024;

    QList<PhotoListEntry *> entries;
    // Picture path to the editor showing it; the editors keep their own entries up to date.
    QMap<QString, PreviewWindow *> openWindows;

signals:
    void photoViewDeletePressed();
    void mouseInItem(QString path);
    void mouseOutItem();
    // The list file holds the list as it is now.
    void listSaved();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;

private slots:
    void ShowContextMenu(const QPoint &pos);

private:
    bool isVideoList() const;
    void openPhoto(int row);
    void saveAs(const QString &path);
    void copyPicture(const QString &path);
    // Asks the question, then moves the files of these rows to the trash (or, where it cannot,
    // deletes them when the user agrees) and takes the rows whose files are gone out of the list.
    void deleteFiles(const QList<int> &rows, const QString &question);
    // Once the moves have ended: asks whether to delete what the trash could not take, and
    // takes the rows whose files are gone out of the list.
    void finishDeletion(QList<QPersistentModelIndex> gone, const QList<QPersistentModelIndex> &kept,
                        const QStringList &keptReasons);
    void removeRows(QList<int> rows);
    void reportFailures(const QString &title, const QStringList &failures);
    static QStandardItem *newItem(const QString &path);
    void appendItem(const QString &path);
    void deleteSelected();
    QPixmap thumbnailToDraw(const QModelIndex &index);
    void setThumbnail(quint64 id, const PictureReader::Picture &picture);
    void forgetQueuedThumbnails();
    void listChanged();
    void saveSoon();
    bool writeList(QString *reason);
    void keepDamagedList(int recovered);
    // What a list file holds, and which of its files are there.
    struct ListFileRead
    {
        QList<PhotoListEntry> entries;
        QVector<bool> present;
        bool whole = true;
    };
    static ListFileRead readListFile(const QString &fileName);
    void takeListRead();
    void listSomeRead(int count);
    void listNextRows();
    // Lists at once whatever loadList has still to list.
    void finishLoading();
    void forgetUnlisted();
    void warnCannotWrite(const QString &reason);

    QAction *openAction = nullptr;
    QAction *saveAsAction = nullptr;
    QAction *copyAction = nullptr;
    QAction *deleteAction = nullptr;
    QAction *deleteAllAction = nullptr;

    ThumbnailLoader thumbnailLoader;
    // By picture file, so that a thumbnail follows its photo through removals; a file that
    // could not be read is kept as a null picture, so that it is not read at every repaint.
    QCache<QString, QPixmap> thumbnails;
    QHash<quint64, QString> pendingIcons;
    QHash<QString, quint64> requestedIcons;
    QTimer saveTimer;
    // The context menu's copies and moves to the trash, one at a time and in the order asked.
    QThreadPool fileWork;
    // The list file as read while some of its entries are still to be listed: those from
    // unlistedFrom on.
    QFutureWatcher<ListFileRead> listReading;
    bool listBeingRead = false;
    ListFileRead unlisted;
    int unlistedFrom = 0;
    QTimer listingTimer;
    bool lastSaveFailed = false;
    // A damaged list file that could not be kept: it is not written over.
    bool listFileHeld = false;
};

#endif // PHOTOVIEW_H
