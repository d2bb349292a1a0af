#ifndef SIGNALHANDOVER_H
#define SIGNALHANDOVER_H

#include <QObject>
#include <QVector>

#include <csignal>

class QSocketNotifier;

// Hands the process's signals over to the event loop. The handler only writes the signal's
// number into a pipe, which is all a signal handler may safely do; the loop reads it and emits
// received(). Catches the signals from construction on, also before any loop runs: they are
// handed over once one does. One object at a time; the destruction gives the signals their
// earlier handling back.
class SignalHandover : public QObject
{
    Q_OBJECT

public:
    explicit SignalHandover(const QVector<int> &signalNumbers, QObject *parent = nullptr);
    ~SignalHandover() override;

    SignalHandover(const SignalHandover &) = delete;
    SignalHandover &operator=(const SignalHandover &) = delete;

signals:
    void received(int signalNumber);

private:
    void handOver();

    QSocketNotifier *notifier = nullptr;
    QVector<int> caught;
    QVector<struct sigaction> earlier;
};

#endif // SIGNALHANDOVER_H
