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

} // namespace

PhotoListEntry::PhotoListEntry() = default;

PhotoListEntry::PhotoListEntry(const QString &filePath)
    : path(filePath)
{ }

QString PhotoListEntry::filePath() const
{
    return path;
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
