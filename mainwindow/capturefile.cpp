#include "capturefile.h"

#include "descriptorwrite.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::mutex hookMutex;
std::function<void()> beforeWriting;

void runBeforeWriting()
{
    std::function<void()> hook;
    {
        const std::lock_guard<std::mutex> lock(hookMutex);
        hook = beforeWriting;
    }
    if (hook)
        hook();
}

// Taken by anything at all; lstat, so that a dangling link counts too.
bool nameTaken(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A new file beside target, hidden while it is written, that nothing else names.
int createTemporary(const QString &target, QString *name)
{
    const QFileInfo info(target);
    for (;;) {
        *name = info.absolutePath() + QStringLiteral("/.") + info.fileName()
                + QStringLiteral(".%1.part")
                      .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        const int fd = ::open(QFile::encodeName(*name).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
}

// The folder and those above it that are missing; 0, or the reason the first one that
// could not be made gives.
int makeFolder(const QString &folder)
{
    const QByteArray path = QFile::encodeName(QDir::cleanPath(QDir(folder).absolutePath()));
    for (int slash = path.indexOf('/', 1);; slash = path.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? path : path.left(slash);
        if (::mkdir(part.constData(), 0777) != 0 && errno != EEXIST)
            return errno;
        if (slash < 0)
            break;
    }
    struct stat info;
    if (::stat(path.constData(), &info) != 0)
        return errno;
    return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

// The picture is encoded before anything is written, so that the file's writes are ours and
// the one that fails tells why (a buffered device keeps only that something failed).
bool writeJpeg(const QImage &image, int fd, QString *error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    if (!writer.write(image)) {
        *error = writer.errorString();
        return false;
    }
    // A full disk may only show when the data reaches it.
    const int failure = DescriptorWrite::writeAll(fd, bytes);
    if (failure != 0 || ::fsync(fd) != 0) {
        *error = systemError(failure != 0 ? failure : errno);
        return false;
    }
    return true;
}

enum class Publish { Done, NameTaken, Failed };

// Gives the complete file its name unless something has that name by now.
Publish publish(const QString &temporary, const QString &target, QString *error)
{
    const QByteArray from = QFile::encodeName(temporary);
    const QByteArray to = QFile::encodeName(target);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return Publish::Done;
    if (errno == EEXIST)
        return Publish::NameTaken;
    // File systems that cannot rename without replacing can mostly link.
    if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP) {
        if (::link(from.constData(), to.constData()) == 0) {
            ::unlink(from.constData());
            return Publish::Done;
        }
        if (errno == EEXIST)
            return Publish::NameTaken;
    }
    *error = systemError(errno);
    return Publish::Failed;
}

} // namespace

QString CaptureFile::freeBaseName(const QString &folder, const QStringList &suffixes,
                                  const QDateTime &taken)
{
    QDateTime stamp = taken;
    for (;;) {
        const QString base
            = folder + QLatin1Char('/') + stamp.toString(QStringLiteral("yyMMddhhmmsszzz"));
        const bool taken
            = std::any_of(suffixes.cbegin(), suffixes.cend(),
                          [&base](const QString &suffix) { return nameTaken(base + suffix); });
        if (!taken)
            return base;
        stamp = stamp.addMSecs(1);
    }
}

QString CaptureFile::saveJpeg(const QImage &image, const QString &folder,
                              const QStringList &suffixes, const QDateTime &taken, QString *error)
{
    runBeforeWriting();
    if (!prepareFolder(folder, error))
        return QString();
    for (;;) {
        const QString base = freeBaseName(folder, suffixes, taken);
        const QString target = base + QStringLiteral(".jpg");
        QString temporary;
        const int fd = createTemporary(target, &temporary);
        if (fd < 0) {
            *error = systemError(errno);
            return QString();
        }
        bool written = writeJpeg(image, fd, error);
        // Some file systems report a failed write only here.
        if (::close(fd) != 0 && written) {
            *error = systemError(errno);
            written = false;
        }
        const Publish published = written ? publish(temporary, target, error) : Publish::Failed;
        if (published == Publish::Done)
            return base;
        QFile::remove(temporary);
        if (published == Publish::Failed)
            return QString();
        // Another capture took the name meanwhile: the next one is free.
    }
}

void CaptureFile::setBeforeWriting(std::function<void()> hook)
{
    const std::lock_guard<std::mutex> lock(hookMutex);
    beforeWriting = std::move(hook);
}

bool CaptureFile::prepareFolder(const QString &folder, QString *error)
{
    if (const int failure = makeFolder(folder)) {
        *error = systemError(failure);
        return false;
    }
    return true;
}
