#include "thumbnailloader.h"

#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <vector>

// Where the jobs deliver their pictures. The loader lets go of it when it
// goes or abandons its jobs, and a job delivers only under its lock, so no
// picture reaches a loader that has gone.
struct ThumbnailLoader::Outbox
{
    explicit Outbox(ThumbnailLoader *receiver)
        : receiver(receiver)
    { }

    QMutex mutex;
    ThumbnailLoader *receiver;
};

class ThumbnailLoader::Job : public QRunnable
{
public:
    Job(std::shared_ptr<Outbox> outbox, const Reader &reader, quint64 id, const QString &fileName,
        const QSize &bound)
        : outbox(std::move(outbox))
        , reader(reader)
        , id(id)
        , fileName(fileName)
        , bound(bound)
    { }

    void run() override
    {
        const PictureReader::Picture picture = reader(fileName, bound);
        QMutexLocker locker(&outbox->mutex);
        ThumbnailLoader *target = outbox->receiver;
        if (!target)
            return;
        const quint64 jobId = id;
        // Queued: a loader that goes before the call runs takes it with it.
        QMetaObject::invokeMethod(
            target, [target, jobId, picture] { emit target->pictureReady(jobId, picture); },
            Qt::QueuedConnection);
    }

private:
    std::shared_ptr<Outbox> outbox;
    Reader reader;
    quint64 id;
    QString fileName;
    QSize bound;
};

namespace {

std::unique_ptr<QThreadPool> newPool()
{
    auto pool = std::make_unique<QThreadPool>();
    // Leave a core for the GUI thread.
    pool->setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 4));
    return pool;
}

// Deleting a pool waits for its threads, which a stuck read would make wait
// for ever: a pool with a stuck read is kept until the process ends.
void keepStuckPool(std::unique_ptr<QThreadPool> pool)
{
    static auto *stuckPools = new std::vector<std::unique_ptr<QThreadPool>>;
    stuckPools->push_back(std::move(pool));
}

} // namespace

ThumbnailLoader::ThumbnailLoader(QObject *parent, Reader reader)
    : QObject(parent)
    , reader(std::move(reader))
    , outbox(std::make_shared<Outbox>(this))
    , pool(newPool())
{ }

ThumbnailLoader::~ThumbnailLoader()
{
    cancelAll();
    QMutexLocker locker(&outbox->mutex);
    outbox->receiver = nullptr;
}

quint64 ThumbnailLoader::request(const QString &fileName, const QSize &bound)
{
    const quint64 id = ++lastId;
    pool->start(new Job(outbox, reader, id, fileName, bound));
    return id;
}

void ThumbnailLoader::dropQueued()
{
    pool->clear();
}

bool ThumbnailLoader::cancelAll(int waitMs)
{
    pool->clear();
    if (pool->waitForDone(waitMs))
        return true;
    {
        QMutexLocker locker(&outbox->mutex);
        outbox->receiver = nullptr;
    }
    outbox = std::make_shared<Outbox>(this);
    keepStuckPool(std::move(pool));
    pool = newPool();
    return false;
}
