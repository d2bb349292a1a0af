#ifndef PLAYBACKWATCH_H
#define PLAYBACKWATCH_H

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <phonon/MediaSource>
#include <phonon/phononnamespace.h>

namespace Phonon {
class MediaObject;
}

// Tells of a playback that plays nothing. GStreamer's back end plays some damaged recordings
// without an error: their first picture decodes, so they pass the media check, and then the
// playback stays at its start, or ends there at once, with no picture to show. A playback
// whose time has not moved on within a few seconds of play is judged so, and stopped, once
// the media check has passed its source; one that the check refused has been reported already.
class PlaybackWatch : public QObject
{
    Q_OBJECT

public:
    explicit PlaybackWatch(Phonon::MediaObject *player, QObject *parent = nullptr);

    // Watches the next playback of the source, which the player is about to get.
    void watch(const Phonon::MediaSource &source);
    // Whether the playback is still to be judged.
    bool isWatching() const;

public slots:
    void sourcePlayable(const Phonon::MediaSource &source);
    void sourceUnplayable(const Phonon::MediaSource &source);

signals:
    void unplayable(const Phonon::MediaSource &source, const QString &reason);

private:
    void stateChanged(Phonon::State newState);
    void sourceChanged(const Phonon::MediaSource &source);
    void noteTime(qint64 time);
    void timeUp();
    void judge();
    void standDown();
    bool isOnWatched() const;
    bool isPlayable(const Phonon::MediaSource &source) const;

    Phonon::MediaObject *player;
    QTimer patience;
    QList<Phonon::MediaSource> passed;
    Phonon::MediaSource watched;
    bool watching = false;
    bool ended = false;
    bool waitedOut = false;
    qint64 length = -1;
};

#endif // PLAYBACKWATCH_H
