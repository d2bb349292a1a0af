#include "framebufferpool.h"

namespace {

// True when the pool's cv::Mat is the only one left on the buffer. Read
// atomically, so that the other threads' last use of the pixels comes before
// the buffer is written again.
bool isFree(const cv::Mat &buffer)
{
    return buffer.u && CV_XADD(&buffer.u->refcount, 0) == 1;
}

} // namespace

FrameBufferPool::FrameBufferPool(int spareBuffers)
    : spareBuffers(spareBuffers)
{ }

cv::Mat FrameBufferPool::take()
{
    cv::Mat chosen;
    int spares = 0;
    for (auto buffer = buffers.begin(); buffer != buffers.end();) {
        if (!isFree(*buffer)) {
            ++buffer;
        } else if (chosen.empty()) {
            chosen = std::move(*buffer);
            buffer = buffers.erase(buffer);
        } else if (spares < spareBuffers) {
            ++spares;
            ++buffer;
        } else {
            buffer = buffers.erase(buffer);
        }
    }
    return chosen;
}

void FrameBufferPool::keep(const cv::Mat &frame)
{
    if (frame.u)
        buffers.push_back(frame);
}

void FrameBufferPool::clear()
{
    buffers.clear();
}

int FrameBufferPool::size() const
{
    return int(buffers.size());
}
