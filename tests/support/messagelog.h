#ifndef MESSAGELOG_H
#define MESSAGELOG_H

#include <QStringList>
#include <QtGlobal>

#include <mutex>

// Collects the debug output of every thread while it lives, so that tests can
// check the engine's diagnostic texts; other messages go on as before, and
// warnings are also kept apart, so that tests can count them. Another thread's
// message never reaches a log that is being destroyed.
class MessageLog
{
public:
    MessageLog();
    ~MessageLog();

    MessageLog(const MessageLog &) = delete;
    MessageLog &operator=(const MessageLog &) = delete;

    QStringList messages() const;
    QStringList warnings() const;
    int count(const QString &message) const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);

    static MessageLog *current;
    mutable std::mutex mutex;
    QStringList lines;
    QStringList warningLines;
    QtMessageHandler previous;
};

#endif // MESSAGELOG_H
