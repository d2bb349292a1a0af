#ifndef EVENTCOUNT_H
#define EVENTCOUNT_H

#include <QEvent>
#include <QObject>

// Counts the events of one type that reach the objects it is installed on as an event filter
// (the paints of a widget, the queued calls to an object), and lets every one through.
class EventCount : public QObject
{
public:
    explicit EventCount(QEvent::Type type);

    int count() const { return seen; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QEvent::Type type;
    int seen = 0;
};

#endif // EVENTCOUNT_H
