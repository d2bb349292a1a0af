#ifndef SAMPLEFRAME_H
#define SAMPLEFRAME_H

#include <opencv2/core.hpp>

#include <atomic>
#include <memory>

typedef struct _GstSample GstSample;
typedef struct _GstVideoInfo GstVideoInfo;

// Camera frames whose pixels are GStreamer's own buffer, read in place. Such
// a frame holds the buffer's sample and gives it back, so that the buffer can
// be filled again, as soon as the last cv::Mat on its pixels goes, on
// whichever thread that is.
class SampleFrame
{
public:
    // How many frames of one source are held, counted down as each goes.
    using HeldCount = std::shared_ptr<std::atomic<int>>;

    // A frame over the sample's single plane of 8-bit blue-green-red or grey
    // pixels, counted in held; an empty frame when the buffer cannot be
    // mapped. The frame takes a reference of its own on the sample.
    static cv::Mat wrap(GstSample *sample, const GstVideoInfo &layout, const HeldCount &held);
    static bool isSample(const cv::Mat &frame);
    // True when the frame's pixels may be written in place: always for our
    // own buffers; for a sample only while nobody but the frame holds its
    // buffer (a source may still read it to make the next frame, a tee may
    // have sent it elsewhere) and the buffer is plain memory.
    static bool mayWrite(const cv::Mat &frame);
};

#endif // SAMPLEFRAME_H
