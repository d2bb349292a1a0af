#ifndef FRAMEBUFFERPOOL_H
#define FRAMEBUFFERPOOL_H

#include <opencv2/core.hpp>

#include <vector>

// The buffers the camera's frames are read into, each used again once nobody
// else holds it. A large frame read into fresh memory costs a page fault and
// the kernel's zeroing of every page, several times the read itself. A buffer
// counts as held while any cv::Mat but the pool's own shares its pixels: a
// frame in the queue, the picture shown, a frame waiting to be recorded.
class FrameBufferPool
{
public:
    // Keeps at most spareBuffers free buffers besides the one handed out, so
    // that the buffers of a burst (a recording, say) do not stay for good.
    explicit FrameBufferPool(int spareBuffers = 1);

    // A buffer to read the next frame into: one that nobody holds any more,
    // or an empty frame when every buffer is held.
    cv::Mat take();
    // Takes back the buffer a frame was read into; a read may have given it
    // new pixels (the first read, another frame size).
    void keep(const cv::Mat &frame);
    void clear();
    int size() const;

private:
    std::vector<cv::Mat> buffers;
    int spareBuffers;
};

#endif // FRAMEBUFFERPOOL_H
