#include "photolistentry.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

namespace {

const quint32 nullStringLength = 0xFFFFFFFFu;
// Far beyond any path or note; a longer field can only come from a damaged file.
const quint32 maxStringBytes = 1024 * 1024;

bool readBoundedString(QDataStream &in, QString &text)
{
    if (in.status() != QDataStream::Ok)
        return false;
    QIODevice *device = in.device();
    const QByteArray lengthField = device ? device->peek(4) : QByteArray();
    if (lengthField.size() < 4) {
        in.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    const quint32 length = qFromBigEndian<quint32>(lengthField.constData());
    if (length != nullStringLength) {
        if (length % 2 != 0 || length > maxStringBytes) {
            in.setStatus(QDataStream::ReadCorruptData);
            return false;
        }
        if (qint64(length) > device->bytesAvailable() - 4) {
            in.setStatus(QDataStream::ReadPastEnd);
            return false;
        }
    }
    in >> text;
    return in.status() == QDataStream::Ok;
}

// A string of the stream form at *pos, which then moves past it.
bool takeString(const QByteArray &bytes, int *pos, QString *text)
{
    if (bytes.size() - *pos < 4)
        return false;
    const quint32 length = qFromBigEndian<quint32>(bytes.constData() + *pos);
    if (length == nullStringLength) {
        *text = QString();
        *pos += 4;
        return true;
    }
    if (length % 2 != 0 || length > maxStringBytes || length > quint32(bytes.size() - *pos - 4))
        return false;
    const char *units = bytes.constData() + *pos + 4;
    QString read(int(length / 2), Qt::Uninitialized);
    for (int i = 0; i < read.size(); ++i)
        read[i] = QChar(qFromBigEndian<quint16>(units + 2 * i));
    *text = read;
    *pos += 4 + int(length);
    return true;
}

// What the list writes: an absolute path, a picture's or a video's.
bool namesAnAbsolutePath(const QString &path)
{
    return path.startsWith(QLatin1Char('/')) && !path.contains(QChar(0));
}

// Whether a record whose path is absolute may begin at pos, read off its first bytes: a
// damaged stretch of megabytes is then passed over without decoding a string at every byte.
bool mayStartAnAbsolutePath(const QByteArray &bytes, int pos)
{
    if (bytes.size() - pos < 6)
        return false;
    const quint32 length = qFromBigEndian<quint32>(bytes.constData() + pos);
    return length != 0 && length != nullStringLength
           && qFromBigEndian<quint16>(bytes.constData() + pos + 4) == u'/';
}

} // namespace

PhotoListEntry::PhotoListEntry() = default;

PhotoListEntry::PhotoListEntry(const QString &filePath)
    : path(filePath)
{ }

QString PhotoListEntry::filePath() const
{
    return path;
}

QList<PhotoListEntry> PhotoListEntry::readList(const QByteArray &bytes, bool *whole)
{
    QList<PhotoListEntry> entries;
    // The count is not needed: the records run to the end of the file.
    *whole = bytes.isEmpty() || bytes.size() >= 4;
    int pos = 4;
    bool resynchronising = false;
    while (pos < bytes.size()) {
        PhotoListEntry entry;
        int next = pos;
        if ((!resynchronising || mayStartAnAbsolutePath(bytes, pos))
            && takeString(bytes, &next, &entry.path) && takeString(bytes, &next, &entry.note)
            && (!resynchronising || namesAnAbsolutePath(entry.path))) {
            entries.append(entry);
            pos = next;
            resynchronising = false;
            continue;
        }
        *whole = false;
        resynchronising = true;
        ++pos;
    }
    return entries;
}

QDataStream &operator<<(QDataStream &out, const PhotoListEntry &entry)
{
    out << entry.path << entry.note;
    return out;
}

QDataStream &operator>>(QDataStream &in, PhotoListEntry &entry)
{
    QString path;
    QString note;
    if (readBoundedString(in, path) && readBoundedString(in, note)) {
        entry.path = path;
        entry.note = note;
    }
    return in;
}
