#include "messagelog.h"

#include <QMutexLocker>

MessageLog *MessageLog::current = nullptr;

MessageLog::MessageLog()
{
    current = this;
    previous = qInstallMessageHandler(&MessageLog::handler);
}

MessageLog::~MessageLog()
{
    qInstallMessageHandler(previous);
    current = nullptr;
}

QStringList MessageLog::messages() const
{
    QMutexLocker locker(&mutex);
    return lines;
}

QStringList MessageLog::warnings() const
{
    QMutexLocker locker(&mutex);
    return warningLines;
}

int MessageLog::count(const QString &message) const
{
    QMutexLocker locker(&mutex);
    return lines.count(message);
}

void MessageLog::clear()
{
    QMutexLocker locker(&mutex);
    lines.clear();
    warningLines.clear();
}

void MessageLog::handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!current)
        return;
    if (type == QtDebugMsg) {
        QMutexLocker locker(&current->mutex);
        current->lines.append(message);
        return;
    }
    if (type == QtWarningMsg) {
        QMutexLocker locker(&current->mutex);
        current->warningLines.append(message);
    }
    if (current->previous)
        current->previous(type, context, message);
}
