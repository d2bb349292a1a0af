/*
 * Makes a FIFO at the path and runs a thread that, every 20 ms until destruction, tries a
 * non-blocking open for writing and counts each success in blocked. Such an open succeeds only
 * while something has the pipe open for reading. The destructor stops and joins the thread before
 * removing the pipe.
 */
#include "stalledpipe.h"

#include <QFile>
#include <QTest>

#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

StalledPipe::StalledPipe(const QString &path)
    : pipePath(path)
{
    // A failed mkfifo fails the running test, but the watcher thread still starts.
    if (mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        QTest::qFail(qPrintable(QStringLiteral("cannot make the pipe %1").arg(path)), __FILE__,
                     __LINE__);
    watcher = std::thread([this] { watch(); });
}

StalledPipe::~StalledPipe()
{
    // Set before join, so the loop ends after at most one more 20 ms sleep.
    stopping = true;
    watcher.join();
    QFile::remove(pipePath);
}

void StalledPipe::watch()
{
    const QByteArray name = QFile::encodeName(pipePath);
    while (!stopping) {
        // Without a reader in the pipe this fails at once (ENXIO).
        const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            // The descriptor is closed at once, so each success is a separate count.
            ++blocked;
            ::close(fd);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}
