#include "desktoptrash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include <unistd.h>

namespace {

const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

bool makeFolder(const QString &path)
{
    if (QFileInfo(path).isDir())
        return true;
    return QDir().mkpath(path) && QFile::setPermissions(path, ownerOnly);
}

// QFile::moveToTrash, as this Qt has it, moves the file into the working
// folder when it cannot make the trash, and tries for ever when it cannot
// write the trash's info file. Both are ruled out here first.
bool usableTrash(const QString &trash, QString *reason)
{
    const QString info = trash + QStringLiteral("/info");
    if (!makeFolder(trash) || !makeFolder(trash + QStringLiteral("/files")) || !makeFolder(info)) {
        *reason = DesktopTrash::tr("the trash folder %1 cannot be made")
                      .arg(QDir::toNativeSeparators(trash));
        return false;
    }
    QFile probe(info + QStringLiteral("/.camdesk-%1").arg(::getpid()));
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *reason = DesktopTrash::tr("the trash folder %1 cannot be written: %2")
                      .arg(QDir::toNativeSeparators(trash), probe.errorString());
        return false;
    }
    probe.remove();
    return true;
}

// The trash folders the move may use, as the desktop's trash has them: on
// another device than the home folder, that device's own trash when it has
// one, and the home trash in any case.
QStringList trashFoldersFor(const QString &path)
{
    const QString homeTrash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                              + QStringLiteral("/Trash");
    QStringList folders;
    const QStorageInfo storage(path);
    if (storage != QStorageInfo(QDir::home())) {
        const QString root = storage.rootPath();
        const QString user = QString::number(::getuid());
        for (const QString &candidate :
             {root + QStringLiteral("/.Trash/") + user, root + QStringLiteral("/.Trash-") + user}) {
            if (QFileInfo(candidate).isDir())
                folders << candidate;
        }
    }
    return folders << homeTrash;
}

} // namespace

bool DesktopTrash::moveToTrash(const QString &path, QString *reason)
{
    for (const QString &trash : trashFoldersFor(path)) {
        if (!usableTrash(trash, reason))
            return false;
    }
    QFile file(path);
    if (!file.moveToTrash()) {
        *reason = file.errorString();
        return false;
    }
    return true;
}
