/*
 * Feeds the processing thread pass intervals set by the test ahead of its own.
 */
#include "timedprocessingthread.h"

int TimedProcessingThread::passInterval()
{
    // With intervals {40, 50}, passes get 40, then 50, then the base class's value.
    return intervals.isEmpty() ? ProcessingThread::passInterval() : intervals.takeFirst();
}
