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

FrameBufferPool::FrameBufferPool(int idleTakes)
    : maxIdleTakes(idleTakes)
{ }

cv::Mat FrameBufferPool::take()
{
    // The buffer kept last is used first, so that buffers beyond what the
    // readers need stay free, and go.
    size_t chosen = buffers.size();
    for (size_t i = 0; i < buffers.size(); ++i) {
        if (isFree(buffers[i].frame))
            chosen = i;
    }
    cv::Mat frame;
    if (chosen < buffers.size()) {
        frame = std::move(buffers[chosen].frame);
        buffers.erase(buffers.begin() + std::ptrdiff_t(chosen));
    }
    ageFreeBuffers();
    return frame;
}

cv::Mat FrameBufferPool::copyOf(const cv::Mat &frame)
{
    cv::Mat copy = take();
    frame.copyTo(copy);
    keep(copy);
    return copy;
}

void FrameBufferPool::ageFreeBuffers()
{
    for (auto buffer = buffers.begin(); buffer != buffers.end();) {
        if (!isFree(buffer->frame)) {
            buffer->idleTakes = 0;
            ++buffer;
        } else if (++buffer->idleTakes > maxIdleTakes) {
            buffer = buffers.erase(buffer);
        } else {
            ++buffer;
        }
    }
}

void FrameBufferPool::keep(const cv::Mat &frame)
{
    if (frame.u)
        buffers.push_back({frame, 0});
}

void FrameBufferPool::clear()
{
    buffers.clear();
}

int FrameBufferPool::size() const
{
    return int(buffers.size());
}
