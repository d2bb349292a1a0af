#include "filereplacement.h"

#include "descriptorwrite.h"

#include <QSaveFile>

bool FileReplacement::write(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // Past the save file's buffer: a write that fails in there leaves no reason, and one that
    // comes up short is committed all the same.
    const int failure = DescriptorWrite::writeAll(file.handle(), bytes);
    if (failure != 0) {
        *error = qt_error_string(failure);
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
