#ifndef FRAMEQUEUE_H
#define FRAMEQUEUE_H

#include <opencv2/core.hpp>

#include <condition_variable>
#include <deque>
#include <mutex>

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
    // Drops every entry; a push waiting on the full queue goes on.
    void flush();

private:
    void enqueue(cv::Mat entry);

    std::mutex mutex;
    std::condition_variable notFull;
    std::condition_variable notEmpty;
    std::deque<cv::Mat> frames;
    const size_t capacity;
};

#endif // FRAMEQUEUE_H
