#ifndef MEDIACHECK_H
#define MEDIACHECK_H

#include <QObject>
#include <QString>

#include <phonon/MediaSource>

// Finds out in the background whether a source holds a video that shows a
// picture. Phonon's GStreamer back end leaves a missing, unreadable or broken
// file in the stopped state without an error, so this asks GStreamer's
// discoverer what the file holds and lets GStreamer's player decode its first
// picture.
class MediaCheck : public QObject
{
    Q_OBJECT

public:
    explicit MediaCheck(QObject *parent = nullptr);

    // Checks the source; playable() or unplayable() follows. A check still
    // running when this object is deleted reports nothing.
    void check(const Phonon::MediaSource &source);

    // Why the file may not be given to a player, for the user; empty when it
    // may. Only a regular file that can be read may: a back end that opens a
    // named pipe or a device can wait in it for ever. The check never waits.
    static QString fileProblem(const QString &path);

    // Why a file that shows no picture cannot be played, for the user.
    static QString noPicture();

signals:
    void playable(const Phonon::MediaSource &source);
    void unplayable(const Phonon::MediaSource &source, const QString &reason);
};

// The source of a local file, which need not exist; an empty path gives an
// invalid source.
Phonon::MediaSource fileSource(const QString &path);

// Whether two sources are of the same media; Phonon's own comparison only
// matches copies of one source.
bool sameMedia(const Phonon::MediaSource &a, const Phonon::MediaSource &b);

// The file or URL of a source, as the user would read it.
QString sourceName(const Phonon::MediaSource &source);

#endif // MEDIACHECK_H
