/*
 * Compares two paths by the device and inode numbers that stat reports.
 */
#include "fileidentity.h"

#include <QFile>

#include <sys/stat.h>

bool FileIdentity::sameFile(const QString &a, const QString &b)
{
    struct stat first, second;
    // If stat fails on either path, the result is false.
    return ::stat(QFile::encodeName(a).constData(), &first) == 0
           && ::stat(QFile::encodeName(b).constData(), &second) == 0
           && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}
