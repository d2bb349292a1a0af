#ifndef THUMBNAILLOADER_H
#define THUMBNAILLOADER_H

#include "picturereader.h"

#include <QObject>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QThreadPool;

// Reads pictures at the size they are shown at on worker threads, so that a
// long list comes up at once and fills in its icons as they are ready, and so
// that a file that is slow to read never holds up the GUI thread.
class ThumbnailLoader : public QObject
{
    Q_OBJECT

public:
    using Reader = std::function<PictureReader::Picture(const QString &, const QSize &)>;

    // How long cancelAll waits for the reads under way by default.
    static constexpr int defaultCancelWaitMs = 2000;

    explicit ThumbnailLoader(QObject *parent = nullptr, Reader reader = &PictureReader::read);
    ~ThumbnailLoader() override;

    // Queues the picture; pictureReady follows with the returned id.
    quint64 request(const QString &fileName, const QSize &bound);
    // Drops the requests that have not started yet; their pictures never come.
    void dropQueued();
    // Drops what has not started yet and waits up to waitMs for the reads under
    // way. A read still running then (a file on a share that stopped
    // answering) is abandoned: it ends on its own and its picture reaches
    // nobody. False when one was abandoned.
    bool cancelAll(int waitMs = defaultCancelWaitMs);

signals:
    void pictureReady(quint64 id, const PictureReader::Picture &picture);

private:
    struct Outbox;
    class Job;

    Reader reader;
    std::shared_ptr<Outbox> outbox;
    std::unique_ptr<QThreadPool> pool;
    quint64 lastId = 0;
};

#endif // THUMBNAILLOADER_H
