#ifndef LISTFILEBYTES_H
#define LISTFILEBYTES_H

#include <QByteArray>
#include <QString>

// The bytes of a list file, built by hand rather than through QDataStream, so
// that tests can write damaged files and check what the program wrote.
namespace ListFileBytes {

// A count or a string's byte length: 32 bits, big-endian.
QByteArray be32(quint32 value);
// A string: its byte length (0xFFFFFFFF for a null string), then UTF-16 big-endian.
QByteArray string(const QString &text);
// One entry: its path, then its note.
QByteArray record(const QString &path, const QString &note = QString());

} // namespace ListFileBytes

#endif // LISTFILEBYTES_H
