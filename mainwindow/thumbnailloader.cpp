#include "thumbnailloader.h"

#include <QImageReader>
#include <QMetaObject>
#include <QRunnable>
#include <QThread>

#include <algorithm>

namespace {

class ThumbnailJob : public QRunnable
{
public:
    ThumbnailJob(ThumbnailLoader *loader, quint64 id, const QString &fileName, const QSize &bound)
        : loader(loader)
        , id(id)
        , fileName(fileName)
        , bound(bound)
    { }

    void run() override
    {
        const QImage image = ThumbnailLoader::decode(fileName, bound);
        ThumbnailLoader *target = loader;
        const quint64 jobId = id;
        // The loader waits for its jobs before it goes, so it outlives this call.
        QMetaObject::invokeMethod(
            target, [target, jobId, image] { emit target->thumbnailReady(jobId, image); },
            Qt::QueuedConnection);
    }

private:
    ThumbnailLoader *loader;
    quint64 id;
    QString fileName;
    QSize bound;
};

} // namespace

ThumbnailLoader::ThumbnailLoader(QObject *parent)
    : QObject(parent)
{
    // Leave a core for the GUI thread.
    pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 4));
}

ThumbnailLoader::~ThumbnailLoader()
{
    cancelAll();
}

quint64 ThumbnailLoader::request(const QString &fileName, const QSize &bound)
{
    const quint64 id = ++lastId;
    pool.start(new ThumbnailJob(this, id, fileName, bound));
    return id;
}

void ThumbnailLoader::cancelAll()
{
    pool.clear();
    pool.waitForDone();
}

QImage ThumbnailLoader::decode(const QString &fileName, const QSize &bound)
{
    QImageReader reader(fileName);
    const QSize fullSize = reader.size();
    if (fullSize.isValid()
        && (fullSize.width() > bound.width() || fullSize.height() > bound.height()))
        reader.setScaledSize(fullSize.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return reader.read();
}
