#include "readonlyfolder.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

ReadOnlyFolder::ReadOnlyFolder(const QString &path)
    : path(path)
{
    ::chmod(QFile::encodeName(path).constData(), 0555);
}

// Writable again, so that the test's temporary folders can go.
ReadOnlyFolder::~ReadOnlyFolder()
{
    ::chmod(QFile::encodeName(path).constData(), 0755);
}

bool ReadOnlyFolder::stopsThisProcess()
{
    return ::geteuid() != 0;
}
