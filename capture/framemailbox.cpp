#include "framemailbox.h"

#include <utility>

bool FrameMailbox::post(Frame frame)
{
    std::unique_lock<std::mutex> locker(mutex);
    std::swap(waiting, frame);
    const bool notify = !pending;
    pending = true;
    locker.unlock();
    // The picture replaced lets go of its buffers outside the lock.
    return notify;
}

FrameMailbox::Frame FrameMailbox::take()
{
    std::lock_guard<std::mutex> locker(mutex);
    pending = false;
    return std::exchange(waiting, Frame());
}
