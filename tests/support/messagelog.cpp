#include "messagelog.h"

namespace {

// Guards MessageLog::current: a message from another thread is either taken
// in whole by the log, or comes after the log is gone.
std::mutex &currentMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

MessageLog *MessageLog::current = nullptr;

MessageLog::MessageLog()
{
    std::lock_guard<std::mutex> locker(currentMutex());
    current = this;
    previous = qInstallMessageHandler(&MessageLog::handler);
}

MessageLog::~MessageLog()
{
    std::lock_guard<std::mutex> locker(currentMutex());
    qInstallMessageHandler(previous);
    current = nullptr;
}

QStringList MessageLog::messages() const
{
    std::lock_guard<std::mutex> locker(mutex);
    return lines;
}

QStringList MessageLog::warnings() const
{
    std::lock_guard<std::mutex> locker(mutex);
    return warningLines;
}

int MessageLog::count(const QString &message) const
{
    std::lock_guard<std::mutex> locker(mutex);
    return lines.count(message);
}

void MessageLog::clear()
{
    std::lock_guard<std::mutex> locker(mutex);
    lines.clear();
    warningLines.clear();
}

void MessageLog::handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QtMessageHandler passOn = nullptr;
    {
        std::lock_guard<std::mutex> registered(currentMutex());
        if (!current)
            return;
        std::lock_guard<std::mutex> locker(current->mutex);
        if (type == QtDebugMsg) {
            current->lines.append(message);
            return;
        }
        if (type == QtWarningMsg)
            current->warningLines.append(message);
        passOn = current->previous;
    }
    // Outside the locks: the handler before may log in turn.
    if (passOn)
        passOn(type, context, message);
}
