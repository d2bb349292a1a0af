#include "sampleframe.h"

#include <gst/gst.h>
#include <gst/video/video.h>

namespace {

// What a frame over a sample keeps until its pixels go.
struct HeldSample
{
    GstSample *sample = nullptr;
    GstVideoFrame mapped;
    SampleFrame::HeldCount held;
};

// Gives a frame's sample back when OpenCV lets go of its pixels.
class SampleAllocator : public cv::MatAllocator
{
public:
    // New pixels for such a frame (another size, say) are OpenCV's own.
    cv::UMatData *allocate(int dims, const int *sizes, int type, void *data, size_t *step,
                           cv::AccessFlag flags, cv::UMatUsageFlags usage) const override
    {
        return cv::Mat::getStdAllocator()->allocate(dims, sizes, type, data, step, flags, usage);
    }

    bool allocate(cv::UMatData *data, cv::AccessFlag flags, cv::UMatUsageFlags usage) const override
    {
        return cv::Mat::getStdAllocator()->allocate(data, flags, usage);
    }

    void deallocate(cv::UMatData *data) const override
    {
        auto *held = static_cast<HeldSample *>(data->userdata);
        gst_video_frame_unmap(&held->mapped);
        gst_sample_unref(held->sample);
        --*held->held;
        delete held;
        delete data;
    }
};

const SampleAllocator sampleAllocator;

} // namespace

cv::Mat SampleFrame::wrap(GstSample *sample, const GstVideoInfo &layout, const HeldCount &held)
{
    GstBuffer *buffer = gst_sample_get_buffer(sample);
    auto holder = std::make_unique<HeldSample>();
    // The sample keeps the buffer alive: a reference of the mapping's own
    // would make the buffer look shared.
    const auto flags = GstMapFlags(GST_MAP_READ | GST_VIDEO_FRAME_MAP_FLAG_NO_REF);
    if (!buffer || !gst_video_frame_map(&holder->mapped, &layout, buffer, flags))
        return cv::Mat();
    const int type = GST_VIDEO_INFO_FORMAT(&layout) == GST_VIDEO_FORMAT_GRAY8 ? CV_8UC1 : CV_8UC3;
    cv::Mat frame(GST_VIDEO_INFO_HEIGHT(&layout), GST_VIDEO_INFO_WIDTH(&layout), type,
                  GST_VIDEO_FRAME_PLANE_DATA(&holder->mapped, 0),
                  size_t(GST_VIDEO_FRAME_PLANE_STRIDE(&holder->mapped, 0)));
    holder->sample = gst_sample_ref(sample);
    holder->held = held;
    ++*held;
    // Counted like pixels of OpenCV's own, so that copies and regions of the
    // frame hold the sample too.
    auto *pixels = new cv::UMatData(&sampleAllocator);
    pixels->data = pixels->origdata = frame.data;
    pixels->size = frame.step[0] * size_t(frame.rows);
    pixels->userdata = holder.release();
    frame.u = pixels;
    frame.addref();
    return frame;
}

bool SampleFrame::isSample(const cv::Mat &frame)
{
    return frame.u && frame.u->currAllocator == &sampleAllocator;
}

bool SampleFrame::mayWrite(const cv::Mat &frame)
{
    if (!isSample(frame))
        return true;
    const auto *held = static_cast<const HeldSample *>(frame.u->userdata);
    GstBuffer *buffer = gst_sample_get_buffer(held->sample);
    // The sink keeps the sample it handed out last until it hands out the
    // next, for nothing but that: it is the one holder allowed besides ours.
    if (GST_MINI_OBJECT_REFCOUNT_VALUE(held->sample) > 2
        || GST_MINI_OBJECT_REFCOUNT_VALUE(buffer) != 1)
        return false;
    // A memory is held by its buffer and by the frame's mapping of it; one
    // more holder is another buffer that shares it.
    for (guint i = 0; i < gst_buffer_n_memory(buffer); ++i) {
        GstMemory *memory = gst_buffer_peek_memory(buffer, i);
        if (GST_MINI_OBJECT_REFCOUNT_VALUE(memory) > 2 || GST_MEMORY_IS_READONLY(memory)
            || !gst_memory_is_type(memory, GST_ALLOCATOR_SYSMEM))
            return false;
    }
    return true;
}
