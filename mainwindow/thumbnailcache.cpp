/*
 * fetch queues a read for a file that is neither cached nor requested; keep receives the result by
 * id, caches the pixmap and emits arrived. pending maps ids back to files, and requested stops a
 * second read of the same file.
 */
#include "thumbnailcache.h"

#include <algorithm>

ThumbnailCache::ThumbnailCache(QObject *parent)
    : QObject(parent)
{
    // Costs are counted in KiB, so the cache holds about 16 MiB.
    pictures.setMaxCost(budgetKiB);
    connect(&loader, &ThumbnailLoader::pictureReady, this, &ThumbnailCache::keep);
}

QPixmap ThumbnailCache::thumbnail(const QString &file) const
{
    const QPixmap *picture = pictures.object(file);
    return picture ? *picture : QPixmap();
}

QPixmap ThumbnailCache::fetch(const QString &file, const QSize &bound)
{
    if (const QPixmap *picture = pictures.object(file))
        return *picture;
    if (!requested.contains(file)) {
        const quint64 id = loader.request(file, bound);
        pending.insert(id, file);
        requested.insert(file, id);
    }
    return QPixmap();
}

void ThumbnailCache::keep(quint64 id, const PictureReader::Picture &picture)
{
    const QString file = pending.take(id);
    // A null file means dropQueued forgot this id, so its picture is discarded.
    if (file.isNull())
        return;
    requested.remove(file);
    auto *pixmap
        = new QPixmap(picture.image.isNull() ? QPixmap() : QPixmap::fromImage(picture.image));
    // A 160×120 32-bit pixmap costs 75 KiB; a null one costs 1.
    const int kiB = std::max<qint64>(1, qint64(pixmap->width()) * pixmap->height() * pixmap->depth()
                                            / 8 / 1024);
    pictures.insert(file, pixmap, kiB);
    emit arrived(file);
}

void ThumbnailCache::dropQueued()
{
    loader.dropQueued();
    pending.clear();
    requested.clear();
}
