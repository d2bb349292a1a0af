#ifndef TIMEDPROCESSINGTHREAD_H
#define TIMEDPROCESSINGTHREAD_H

#include "processingthread.h"

#include <QList>

// A processing thread whose pass intervals the test sets, so that the
// frame-rate statistics do not depend on the machine's timing.
class TimedProcessingThread : public ProcessingThread
{
public:
    using ProcessingThread::ProcessingThread;

    QList<int> intervals; // taken one per pass; the real clock once they run out

protected:
    int passInterval() override;
};

#endif // TIMEDPROCESSINGTHREAD_H
