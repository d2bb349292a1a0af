/*
 * A self-pipe: the handler writes one byte per signal, and handOver, run by the notifier on the
 * event loop, reads the bytes back and emits received for each. The ends are file-scope globals
 * because a handler reaches no object.
 */
#include "signalhandover.h"

#include "mainwindowlog.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The pipe's ends; the handler reads only these.
int readEnd = -1;
int writeEnd = -1;

extern "C" void writeSignalNumber(int signalNumber)
{
    // write may change errno, which the interrupted code could be about to read.
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    // Non-blocking: with the pipe full, enough signals are waiting to be handed over.
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &number, 1);
    errno = savedErrno;
}

} // namespace

SignalHandover::SignalHandover(const QVector<int> &signalNumbers, QObject *parent)
    : QObject(parent)
{
    Q_ASSERT(readEnd < 0);
    int ends[2];
    // If the pipe cannot be made, no handler is installed, so every signal keeps its earlier
    // handling.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(mainwindowLog) << "Signals cannot be handed over:" << std::strerror(errno);
        return;
    }
    readEnd = ends[0];
    writeEnd = ends[1];
    notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &SignalHandover::handOver);

    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = writeSignalNumber;
    sigemptyset(&action.sa_mask);
    // Calls the signal interrupts go on, rather than fail with EINTR.
    action.sa_flags = SA_RESTART;
    for (int number : signalNumbers) {
        struct sigaction previous;
        // Only signals whose handler was set are recorded, at matching indices in caught and
        // earlier, so the destructor restores exactly those.
        if (::sigaction(number, &action, &previous) == 0) {
            caught.append(number);
            earlier.append(previous);
        }
    }
}

SignalHandover::~SignalHandover()
{
    // The handlers go back before the pipe closes, so none runs against a closed pipe.
    for (int i = 0; i < caught.size(); ++i)
        ::sigaction(caught.at(i), &earlier.at(i), nullptr);
    if (readEnd < 0)
        return;
    delete notifier;
    ::close(readEnd);
    ::close(writeEnd);
    readEnd = -1;
    writeEnd = -1;
}

void SignalHandover::handOver()
{
    unsigned char numbers[64];
    ssize_t count;
    // Reads until the non-blocking pipe is empty; three pending signals come back as three bytes
    // and three emits.
    while ((count = ::read(readEnd, numbers, sizeof numbers)) > 0) {
        for (ssize_t i = 0; i < count; ++i)
            emit received(numbers[i]);
    }
}
