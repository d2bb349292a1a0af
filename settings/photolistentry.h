#ifndef PHOTOLISTENTRY_H
#define PHOTOLISTENTRY_H

#include <QList>
#include <QString>

class QDataStream;

// One listed file of a photo or video list, as kept in the list file.
class PhotoListEntry
{
public:
    PhotoListEntry();
    explicit PhotoListEntry(const QString &filePath);

    QString filePath() const;

    // The entries of a list file's bytes. whole is false when bytes had to be passed over: a
    // damaged record is skipped up to the next place where a record naming an absolute path
    // begins, so one bad entry costs only itself.
    static QList<PhotoListEntry> readList(const QByteArray &bytes, bool *whole);

    QString note;

private:
    QString path;

    friend QDataStream &operator<<(QDataStream &out, const PhotoListEntry &entry);
    friend QDataStream &operator>>(QDataStream &in, PhotoListEntry &entry);
};

QDataStream &operator<<(QDataStream &out, const PhotoListEntry &entry);
// Leaves the entry unchanged and the stream's status set when a field's length does not
// fit the rest of the stream, so a damaged list file cannot make it allocate wildly.
QDataStream &operator>>(QDataStream &in, PhotoListEntry &entry);

#endif // PHOTOLISTENTRY_H
