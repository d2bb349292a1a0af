#ifndef FILEREPLACEMENT_H
#define FILEREPLACEMENT_H

#include <QByteArray>
#include <QString>

// Gives a file new content through a temporary file beside it, so that a failed write leaves
// the file as it was and no partial file behind. A failure is told in the system's words
// ("File too large", "No space left on device", ...).
class FileReplacement
{
public:
    static bool write(const QString &path, const QByteArray &bytes, QString *error);
};

#endif // FILEREPLACEMENT_H
