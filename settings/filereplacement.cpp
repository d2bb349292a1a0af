#include "filereplacement.h"

#include <QSaveFile>

#include <cerrno>

#include <unistd.h>

bool FileReplacement::write(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // Past the save file's buffer: a write that fails in there leaves no reason, and one that
    // comes up short is committed all the same.
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(file.handle(), data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            *error = qt_error_string(written < 0 ? errno : ENOSPC);
            file.cancelWriting();
            return false;
        }
        data += written;
        left -= written;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
