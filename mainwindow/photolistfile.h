#ifndef PHOTOLISTFILE_H
#define PHOTOLISTFILE_H

#include "photolistentry.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

class QWidget;

// The list file of a photo or video list: read at the start (off the GUI thread when it is
// long), a damaged one kept beside it before anything is written over it, and written soon after
// each change. A child of its list (Qt parent), whose object name names the file, whose entries
// it writes and over which it shows its warnings.
class PhotoListFile : public QObject
{
    Q_OBJECT

public:
    // A list file longer than this is read off the GUI thread, and its entries follow shortly.
    static constexpr qint64 readAtOnceBytes = 64 * 1024;
    // How long after a change the file is written.
    static constexpr int saveDelayMs = 1000;

    // entries: the list's own, written in their order; the list outlives this.
    PhotoListFile(QWidget *list, const QList<PhotoListEntry *> *entries);

    // The application data folder and the list's object name.
    QString fileName() const;

    // Reads the file; its entries whose files are there come through entriesRead, at once or,
    // for a long file, while the window is up.
    void read();
    // Hands over at once whatever read has still to hand over.
    void finishReading();
    // Writes the file now. False when it is not written: after a warning, or at once over a
    // damaged file that could not be kept (as was said when it was read).
    bool save();
    // The list changed: it is written saveDelayMs later.
    void changed();

signals:
    // The next entries of the file, in its order, without those whose files are gone.
    void entriesRead(const QList<PhotoListEntry> &entries);
    // After each write of the file, whether it was written.
    void written(bool ok);

private:
    // What a list file holds, and which of its files are there.
    struct Read
    {
        QList<PhotoListEntry> entries;
        QVector<bool> present;
        bool whole = true;
    };
    static Read readFile(const QString &fileName);
    void takeRead();
    void handOver(int count);
    void handOverNext();
    void forgetUnlisted();
    void keepDamaged(int recovered);
    bool writeNow(bool scheduled);
    bool write(QString *reason);
    void warnCannotWrite(const QString &reason);

    QWidget *const list;
    const QList<PhotoListEntry *> *const entries;
    QTimer saveTimer;
    // The file as read while some of its entries are still to be handed over: those from
    // unlistedFrom on.
    QFutureWatcher<Read> reading;
    bool beingRead = false;
    Read unlisted;
    int unlistedFrom = 0;
    QTimer listingTimer;
    bool lastSaveFailed = false;
    // A damaged list file that could not be kept: it is not written over.
    bool held = false;
};

#endif // PHOTOLISTFILE_H
