/*
 * Implements the bounded frame queue with one mutex and two condition variables. Both push
 * overloads end in enqueue, which waits while the queue is full and then wakes one pop. A pop
 * waits while the queue is empty and then wakes one push. Flush empties the queue and wakes every
 * waiting push.
 */
#include "framequeue.h"

#include <QDebug>

#include <algorithm>

FrameQueue::FrameQueue(int capacity)
    : capacity(size_t(std::max(0, capacity)))
{ }

FrameQueue::~FrameQueue() = default;

void FrameQueue::push(const cv::Mat &frame)
{
    // The copy is made outside the lock so that a pop never waits for it.
    enqueue(frame.empty() ? cv::Mat() : frame.clone());
}

void FrameQueue::push(cv::Mat &&frame)
{
    cv::Mat entry = std::move(frame);
    // A frame that is empty but still holds a buffer becomes a bare cv::Mat, so every null entry
    // carries no pixels.
    enqueue(entry.empty() ? cv::Mat() : std::move(entry));
}

void FrameQueue::enqueue(cv::Mat entry)
{
    std::unique_lock<std::mutex> locker(mutex);
    notFull.wait(locker, [this] { return frames.size() < capacity; });
    frames.push_back(std::move(entry));
    locker.unlock();
    // Notifying after the unlock lets the woken pop take the mutex at once, without waiting for
    // this thread to release it.
    notEmpty.notify_one();
}

cv::Mat FrameQueue::pop()
{
    std::unique_lock<std::mutex> locker(mutex);
    notEmpty.wait(locker, [this] { return !frames.empty(); });
    cv::Mat entry = std::move(frames.front());
    frames.pop_front();
    locker.unlock();
    notFull.notify_one();
    return entry;
}

int FrameQueue::count()
{
    std::lock_guard<std::mutex> locker(mutex);
    return int(frames.size());
}

void FrameQueue::flush()
{
    std::deque<cv::Mat> dropped;
    {
        std::lock_guard<std::mutex> locker(mutex);
        // The dropped frames are freed when this local deque goes out of scope, outside the lock.
        dropped.swap(frames);
    }
    if (dropped.empty()) {
        qDebug() << "WARNING: Could not clear image buffer: already empty.";
        return;
    }
    // Every waiting push is woken, since a flush may make room for several of them.
    notFull.notify_all();
    qDebug() << "Image buffer successfully cleared.";
}
