/*
 * Finds each descriptor in /proc/self/fd whose link resolves to the given file and replaces it in
 * place with a descriptor of /dev/full. The code that holds it goes on using the same number, but
 * its writes now fail with ENOSPC.
 */
#include "fulldisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

int fillDiskUnder(const QString &openFile)
{
    // The canonical path has the same form as the /proc/self/fd links; a missing file gives an
    // empty path and a result of 0.
    const QString target = QFileInfo(openFile).canonicalFilePath();
    if (target.isEmpty())
        return 0;
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (full < 0)
        return 0;
    int found = 0;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString &name :
         descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        bool isNumber = false;
        const int fd = name.toInt(&isNumber);
        // Skips names that are not numbers, and the /dev/full descriptor itself.
        if (!isNumber || fd == full)
            continue;
        if (QFile::symLinkTarget(descriptors.filePath(name)) != target)
            continue;
        // Atomic: a write on another thread goes to the file or to the full disk, never nowhere.
        if (::dup3(full, fd, O_CLOEXEC) == fd)
            ++found;
    }
    ::close(full);
    // Only descriptors that dup3 actually replaced are counted.
    return found;
}
