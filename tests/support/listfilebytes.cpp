/*
 * Produces the big-endian bytes of a list file: be32 for counts and lengths, string for a text
 * prefixed with its length, and record for a path followed by a note.
 */
#include "listfilebytes.h"

#include <QtEndian>

namespace ListFileBytes {

QByteArray be32(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray string(const QString &text)
{
    if (text.isNull())
        return be32(0xFFFFFFFFu);
    // The length counts bytes, two per UTF-16 unit: "ab" gives 00 00 00 04 00 61 00 62. An empty
    // non-null string gives 00 00 00 00.
    QByteArray bytes = be32(quint32(text.size() * 2));
    for (QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xFF));
    }
    return bytes;
}

QByteArray record(const QString &path, const QString &note)
{
    return string(path) + string(note);
}

} // namespace ListFileBytes
