#ifndef MEDIACHECK_H
#define MEDIACHECK_H

#include <QObject>
#include <QString>

#include <phonon/MediaSource>

// Finds out in the background whether a source holds anything that can be
// played. Phonon's GStreamer back end leaves a missing or unreadable file in
// the stopped state without an error, so this asks GStreamer's discoverer.
class MediaCheck : public QObject
{
    Q_OBJECT

public:
    explicit MediaCheck(QObject *parent = nullptr);

    // Checks the source; unplayable() follows when it cannot be played, and
    // undecided() when the discoverer gave no answer in time. A check still
    // running when this object is deleted reports nothing.
    void check(const Phonon::MediaSource &source);

signals:
    void unplayable(const Phonon::MediaSource &source, const QString &reason);
    void undecided(const Phonon::MediaSource &source);
};

// The source of a local file, which need not exist; an empty path gives an
// invalid source.
Phonon::MediaSource fileSource(const QString &path);

// The file or URL of a source, as the user would read it.
QString sourceName(const Phonon::MediaSource &source);

#endif // MEDIACHECK_H
