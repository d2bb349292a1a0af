#include "capturefile.h"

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

bool writeJpeg(const QImage &image, int fd, QString *error)
{
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        *error = file.errorString();
        return false;
    }
    QImageWriter writer(&file, "jpg");
    if (!writer.write(image) || !file.flush()) {
        *error = file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
        return false;
    }
    file.close();
    // A full disk may only show when the data reaches it.
    if (::fsync(fd) != 0) {
        *error = systemError(errno);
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
    if (!QDir().mkpath(folder)) {
        *error = tr("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder));
        return QString();
    }
    for (;;) {
        const QString base = freeBaseName(folder, suffixes, taken);
        const QString target = base + QStringLiteral(".jpg");
        QString temporary;
        const int fd = createTemporary(target, &temporary);
        if (fd < 0) {
            *error = systemError(errno);
            return QString();
        }
        const bool written = writeJpeg(image, fd, error);
        ::close(fd);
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
