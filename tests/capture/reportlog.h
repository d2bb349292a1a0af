#ifndef REPORTLOG_H
#define REPORTLOG_H

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <mutex>

class ProcessingThread;

// The recording reports of a processing thread as they are emitted, from
// whichever thread emits them; readable at any time (a QSignalSpy is not,
// while another thread appends to it).
class ReportLog : public QObject
{
public:
    explicit ReportLog(ProcessingThread *thread);

    // (file, status) of every captureStatus, in their order.
    QList<QPair<QString, int>> statuses() const;
    QStringList faults() const;
    // Waits, running the event loop, until a fault was reported.
    bool waitForFault(int timeoutMs) const;

private:
    mutable std::mutex mutex;
    QList<QPair<QString, int>> statusList;
    QStringList faultList;
};

#endif // REPORTLOG_H
