#include "desktoptrash.h"

#include "descriptorwrite.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray infoSuffix = QByteArrayLiteral(".trashinfo");
// Enough for any real clash of names; a bound, so that a trash gone odd cannot hold the move up.
constexpr int maxCandidates = 10000;

QString errorText(int code)
{
    return qt_error_string(code);
}

QString cannotBeMade(const QByteArray &trash)
{
    return DesktopTrash::tr("the trash folder %1 cannot be made")
        .arg(QDir::toNativeSeparators(QFile::decodeName(trash)));
}

QString cannotBeWritten(const QByteArray &trash, int code)
{
    return DesktopTrash::tr("the trash folder %1 cannot be written: %2")
        .arg(QDir::toNativeSeparators(QFile::decodeName(trash)), errorText(code));
}

// On a drive that others share, a trash folder must be the user's own and not a link to one
// somewhere else; the home trash may be linked where its user wants it.
bool makeFolder(const QByteArray &path, bool ownOnly)
{
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat status;
    if (!ownOnly)
        return ::stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
    return ::lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode)
           && status.st_uid == ::getuid();
}

// The trash of one file system: where the files go, where their info goes, and the folder
// that relative paths in the info start from (empty: the paths are absolute).
struct Trash
{
    QByteArray folder;
    QByteArray top;

    QByteArray files() const { return folder + "/files"; }
    QByteArray info() const { return folder + "/info"; }

    bool make() const
    {
        const bool ownOnly = !top.isEmpty();
        return makeFolder(folder, ownOnly) && makeFolder(files(), ownOnly)
               && makeFolder(info(), ownOnly);
    }
};

dev_t deviceOf(const QByteArray &path)
{
    struct stat status;
    return ::stat(path.constData(), &status) == 0 ? status.st_dev : dev_t(-1);
}

QByteArray parentOf(const QByteArray &path)
{
    const int slash = path.lastIndexOf('/');
    return slash > 0 ? path.left(slash) : QByteArrayLiteral("/");
}

// The home trash need not exist yet: its device is that of the nearest folder above it that does.
dev_t homeTrashDevice(QByteArray path)
{
    struct stat status;
    while (::stat(path.constData(), &status) != 0 && path != "/")
        path = parentOf(path);
    return status.st_dev;
}

// The top of the file system a folder is on: the highest folder above it on the same device.
QByteArray topOf(const QByteArray &folder, dev_t device)
{
    QByteArray top = folder;
    while (top != "/" && deviceOf(parentOf(top)) == device)
        top = parentOf(top);
    return top;
}

// A drive's trash: an administrator's shared .Trash (a real folder with the sticky bit) holds
// a folder per user; without a usable one, the user's own .Trash-UID.
Trash driveTrash(const QByteArray &top)
{
    const QByteArray base = top == "/" ? QByteArray() : top;
    const QByteArray uid = QByteArray::number(::getuid());
    const QByteArray shared = base + "/.Trash";
    struct stat status;
    if (::lstat(shared.constData(), &status) == 0 && S_ISDIR(status.st_mode)
        && (status.st_mode & S_ISVTX)) {
        const Trash trash{shared + '/' + uid, top};
        if (trash.make())
            return trash;
    }
    return Trash{base + "/.Trash-" + uid, top};
}

// The name in the trash: the file's own, or with a number when it is taken, cut to the file
// system's limit with room for the info file's suffix, and the extension kept where it fits.
QByteArray candidateName(const QByteArray &name, int number, int limit)
{
    const int dot = name.lastIndexOf('.');
    const bool keepExtension = dot > 0 && name.size() - dot <= limit / 4;
    QByteArray stem = keepExtension ? name.left(dot) : name;
    const QByteArray extension = keepExtension ? name.mid(dot) : QByteArray();
    const QByteArray tag = number > 1 ? '.' + QByteArray::number(number) : QByteArray();
    int room = limit - infoSuffix.size() - tag.size() - extension.size();
    // Not inside a character of a UTF-8 name.
    while (room > 0 && room < stem.size() && (stem.at(room) & 0xC0) == 0x80)
        --room;
    stem.truncate(qMax(room, 0));
    return stem + tag + extension;
}

QByteArray infoText(const QByteArray &path, const Trash &trash)
{
    QByteArray listed = path;
    if (!trash.top.isEmpty())
        listed = path.mid(trash.top == "/" ? 1 : trash.top.size() + 1);
    return "[Trash Info]\nPath=" + listed.toPercentEncoding("/") + "\nDeletionDate="
           + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1()
           + '\n';
}

// The info file is made first and exclusively, so that two moves never take one name; it goes
// again when the file cannot follow it.
bool moveInto(const Trash &trash, const QByteArray &path, QString *reason)
{
    long limit = ::pathconf(trash.info().constData(), _PC_NAME_MAX);
    if (limit <= 0)
        limit = 255;
    const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
    for (int number = 1; number <= maxCandidates; ++number) {
        const QByteArray candidate = candidateName(name, number, int(limit));
        const QByteArray info = trash.info() + '/' + candidate + infoSuffix;
        const int fd = ::open(info.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            *reason = cannotBeWritten(trash.folder, errno);
            return false;
        }
        const QByteArray target = trash.files() + '/' + candidate;
        struct stat status;
        if (::lstat(target.constData(), &status) == 0) {
            ::close(fd);
            ::unlink(info.constData());
            continue;
        }
        int code = DescriptorWrite::writeAll(fd, infoText(path, trash));
        if (::close(fd) != 0 && code == 0)
            code = errno;
        if (code == 0) {
            if (::rename(path.constData(), target.constData()) == 0)
                return true;
            code = errno;
        }
        ::unlink(info.constData());
        *reason = cannotBeWritten(trash.folder, code);
        return false;
    }
    *reason = cannotBeWritten(trash.folder, EEXIST);
    return false;
}

} // namespace

bool DesktopTrash::moveToTrash(const QString &path, QString *reason)
{
    const QFileInfo file(path);
    // The folders above it as they really are, for the path in the info; the file itself as
    // it is, so that a link goes to the trash and not what it points to.
    const QString folder = file.absoluteDir().canonicalPath();
    struct stat status;
    const QByteArray name = QFile::encodeName(file.fileName());
    const QByteArray absolute
        = QFile::encodeName(folder) + (folder == QLatin1String("/") ? "" : "/") + name;
    if (folder.isEmpty() || name.isEmpty() || ::lstat(absolute.constData(), &status) != 0) {
        *reason = errorText(folder.isEmpty() || name.isEmpty() ? ENOENT : errno);
        return false;
    }

    const QByteArray homeTrash
        = QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                            + QStringLiteral("/Trash"));
    Trash trash{homeTrash, QByteArray()};
    if (status.st_dev == homeTrashDevice(homeTrash)) {
        QDir().mkpath(QFile::decodeName(parentOf(homeTrash)));
    } else {
        // A move into the home trash from another drive would be a copy: the drive's own trash.
        trash = driveTrash(topOf(QFile::encodeName(folder), status.st_dev));
    }
    if (!trash.make()) {
        *reason = cannotBeMade(trash.folder);
        return false;
    }
    return moveInto(trash, absolute, reason);
}
