#ifndef FRAMEQUEUE_H
#define FRAMEQUEUE_H

#include <QMutex>
#include <QQueue>
#include <QSemaphore>

#include <opencv2/core.hpp>

#include <memory>

// Bounded first-in, first-out queue of frame copies between the capture and
// the processing thread. push waits while the queue is full, pop while it is
// empty. A null frame (an empty cv::Mat) travels as a null entry.
class FrameQueue
{
public:
    explicit FrameQueue(int capacity);
    ~FrameQueue();

    FrameQueue(const FrameQueue &) = delete;
    FrameQueue &operator=(const FrameQueue &) = delete;

    // Queues a deep copy of the frame; the caller may reuse its frame at once.
    void push(const cv::Mat &frame);
    // Queues the frame itself, without a copy: the caller gives it up.
    void push(cv::Mat &&frame);
    // Takes the oldest entry; the caller owns it.
    cv::Mat pop();
    // A snapshot of the number of queued entries.
    int count();
    // Drops every entry and restores the counts. Only while no thread waits
    // inside push or pop: a push waiting on a full queue holds the push gate.
    void flush();

private:
    void enqueue(const cv::Mat &entry);

    QMutex queueMutex;
    QQueue<cv::Mat> frames;
    std::unique_ptr<QSemaphore> freeSlots;
    std::unique_ptr<QSemaphore> usedSlots;
    std::unique_ptr<QSemaphore> pushGate;
    std::unique_ptr<QSemaphore> popGate;
    const int capacity;
};

#endif // FRAMEQUEUE_H
