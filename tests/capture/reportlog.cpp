/*
 * Records a processing thread's captureStatus and recordingFault emissions under one mutex, so a
 * test can read copies while the thread keeps emitting.
 */
#include "reportlog.h"

#include "processingthread.h"

#include <QTest>

ReportLog::ReportLog(ProcessingThread *thread)
{
    // A direct connection runs each lambda on the emitting thread as the signal fires, which is
    // why every append takes the lock.
    connect(
        thread, &ProcessingThread::captureStatus, this,
        [this](const QString &file, int status) {
            std::lock_guard<std::mutex> locker(mutex);
            statusList.append({file, status});
        },
        Qt::DirectConnection);
    connect(
        thread, &ProcessingThread::recordingFault, this,
        [this](const QString &message) {
            std::lock_guard<std::mutex> locker(mutex);
            faultList.append(message);
        },
        Qt::DirectConnection);
}

QList<QPair<QString, int>> ReportLog::statuses() const
{
    std::lock_guard<std::mutex> locker(mutex);
    // Returns a copy made under the lock, which the caller may keep while later reports arrive.
    return statusList;
}

QStringList ReportLog::faults() const
{
    std::lock_guard<std::mutex> locker(mutex);
    return faultList;
}

bool ReportLog::waitForFault(int timeoutMs) const
{
    // Runs the event loop until the fault list is non-empty; false when timeoutMs passes without a
    // fault.
    return QTest::qWaitFor([this] { return !faults().isEmpty(); }, timeoutMs);
}
