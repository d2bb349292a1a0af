#ifndef PHOTOVIEW_H
#define PHOTOVIEW_H

#include "photolistentry.h"

#include <QList>
#include <QListView>
#include <QMap>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QString>
#include <QThreadPool>

class PhotoListFile;
class PreviewWindow;
class QAction;
class QStandardItem;
class QStandardItemModel;
class ThumbnailCache;

// The thumbnail list of photos or videos, with its list file (PhotoListFile) and its
// thumbnails (ThumbnailCache). It takes the video behaviour when its object name is
// "VideolistView".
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

    // Lists the entries of the list file whose files are there. A long list file is read off
    // the GUI thread, and its entries follow shortly.
    bool loadList();
    // Writes the list file now; a change is written by itself a second later.
    bool saveList();

    // The file the list is kept in: the application data folder and the object name.
    QString listFileName() const;

    // Sets the context menu's texts in the current language.
    void retranslateMenu();

    // The thumbnail drawn for a row: null until it has been read, which happens only once the
    // row has been on screen.
    QPixmap thumbnail(int row) const;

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
    // Appends the entries that the list file read, with their items.
    void appendRead(const QList<PhotoListEntry> &read);
    void deleteSelected();
    QPixmap thumbnailToDraw(const QModelIndex &index);

    QAction *openAction = nullptr;
    QAction *saveAsAction = nullptr;
    QAction *copyAction = nullptr;
    QAction *deleteAction = nullptr;
    QAction *deleteAllAction = nullptr;

    // Children of the list.
    PhotoListFile *listFile = nullptr;
    ThumbnailCache *thumbnails = nullptr;
    // The context menu's copies and moves to the trash, one at a time and in the order asked.
    QThreadPool fileWork;
};

#endif // PHOTOVIEW_H
