#ifndef THUMBNAILCACHE_H
#define THUMBNAILCACHE_H

#include "picturereader.h"
#include "thumbnailloader.h"

#include <QCache>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>

// The thumbnails of a list's pictures, each read by the loader the first time it is asked for
// and kept by picture file within a budget of memory, so that a thumbnail follows its photo
// through removals. A child of its list (Qt parent).
class ThumbnailCache : public QObject
{
    Q_OBJECT

public:
    static constexpr int budgetKiB = 16 * 1024;

    explicit ThumbnailCache(QObject *parent);

    // The file's thumbnail: null until it has been read, and for a file that cannot be read.
    QPixmap thumbnail(const QString &file) const;
    // The same, and a read at that size asked for when the file has not been read and is not
    // on its way.
    QPixmap fetch(const QString &file, const QSize &bound);
    // Drops the reads that have not started yet; their files are asked for again when wanted.
    void dropQueued();

signals:
    // A file has been read, its thumbnail kept (a null one for a file that could not be read).
    void arrived(const QString &file);

private:
    void keep(quint64 id, const PictureReader::Picture &picture);

    ThumbnailLoader loader;
    // A file that could not be read is kept as a null picture, so that it is not read at every
    // repaint.
    QCache<QString, QPixmap> pictures;
    QHash<quint64, QString> pending;
    QHash<QString, quint64> requested;
};

#endif // THUMBNAILCACHE_H
