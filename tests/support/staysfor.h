#ifndef STAYSFOR_H
#define STAYSFOR_H

#include <QDeadlineTimer>
#include <QTest>

// For what must NOT happen (a timer that must not fire again, a process that must not end, a
// capture that must not come): whether condition holds throughout the next timeoutMs
// milliseconds, while the events of that time are handled: checked every ten milliseconds and
// once more at the end. False as soon as it fails. A wait for what must happen is QTRY_VERIFY or
// QTest::qWaitFor.
template<typename Condition>
bool staysFor(Condition condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (condition()) {
        if (deadline.hasExpired())
            return true;
        QTest::qWait(int(qMin<qint64>(10, deadline.remainingTime())));
    }
    return false;
}

#endif // STAYSFOR_H
