#ifndef MESSAGELOG_H
#define MESSAGELOG_H

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

// Collects the debug output of every thread while it lives, so that tests can
// check the engine's diagnostic texts; other messages go on as before.
class MessageLog
{
public:
    MessageLog();
    ~MessageLog();

    MessageLog(const MessageLog &) = delete;
    MessageLog &operator=(const MessageLog &) = delete;

    QStringList messages() const;
    int count(const QString &message) const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);

    static MessageLog *current;
    mutable QMutex mutex;
    QStringList lines;
    QtMessageHandler previous;
};

#endif // MESSAGELOG_H
