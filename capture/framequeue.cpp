#include "framequeue.h"

#include <QDebug>
#include <QMutexLocker>

FrameQueue::FrameQueue(int capacity)
    : freeSlots(std::make_unique<QSemaphore>(capacity))
    , usedSlots(std::make_unique<QSemaphore>(0))
    , pushGate(std::make_unique<QSemaphore>(1))
    , popGate(std::make_unique<QSemaphore>(1))
    , capacity(capacity)
{ }

FrameQueue::~FrameQueue() = default;

void FrameQueue::push(const cv::Mat &frame)
{
    pushGate->acquire();
    freeSlots->acquire();
    // The copy is made outside the mutex so that a pop never waits for it.
    enqueue(frame.empty() ? cv::Mat() : frame.clone());
}

void FrameQueue::push(cv::Mat &&frame)
{
    pushGate->acquire();
    freeSlots->acquire();
    cv::Mat entry = std::move(frame);
    enqueue(entry.empty() ? cv::Mat() : entry);
}

// The last steps of a push, once a free place is held.
void FrameQueue::enqueue(const cv::Mat &entry)
{
    {
        QMutexLocker locker(&queueMutex);
        frames.enqueue(entry);
    }
    pushGate->release();
    usedSlots->release();
}

cv::Mat FrameQueue::pop()
{
    popGate->acquire();
    usedSlots->acquire();
    cv::Mat entry;
    {
        QMutexLocker locker(&queueMutex);
        entry = frames.dequeue();
    }
    freeSlots->release();
    popGate->release();
    return entry;
}

int FrameQueue::count()
{
    // The list may reallocate while a push appends; reading its size without
    // the lock could touch freed memory. The lock is only ever held briefly.
    QMutexLocker locker(&queueMutex);
    return frames.size();
}

void FrameQueue::flush()
{
    if (count() == 0) {
        qDebug() << "WARNING: Could not clear image buffer: already empty.";
        return;
    }
    pushGate->acquire();
    popGate->acquire();
    // With both gates held no push or pop can change the list, so the count
    // stays as read. The lock is not held while a semaphore is awaited.
    const int queued = count();
    freeSlots->release(queued);
    freeSlots->acquire(capacity);
    // Waits for a push that appended its frame but has not counted it yet.
    usedSlots->acquire(queued);
    {
        // Only count() readers can reach the list now.
        QMutexLocker locker(&queueMutex);
        frames.clear();
    }
    freeSlots->release(capacity);
    popGate->release();
    pushGate->release();
    qDebug() << "Image buffer successfully cleared.";
}
