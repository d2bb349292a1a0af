#ifndef THUMBNAILLOADER_H
#define THUMBNAILLOADER_H

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QThreadPool>

// Decodes pictures at icon size on worker threads, so that a long list comes up at once
// and fills in its icons as they are ready.
class ThumbnailLoader : public QObject
{
    Q_OBJECT

public:
    explicit ThumbnailLoader(QObject *parent = nullptr);
    ~ThumbnailLoader() override;

    // Queues the picture; thumbnailReady follows with the returned id, and a null image
    // when the file cannot be read as a picture.
    quint64 request(const QString &fileName, const QSize &bound);
    // Drops what has not started yet and waits for the decodes under way.
    void cancelAll();

    static QImage decode(const QString &fileName, const QSize &bound);

signals:
    void thumbnailReady(quint64 id, const QImage &image);

private:
    QThreadPool pool;
    quint64 lastId = 0;
};

#endif // THUMBNAILLOADER_H
