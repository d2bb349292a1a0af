#ifndef PIPELINEREADER_H
#define PIPELINEREADER_H

#include "sampleframe.h"

#include <opencv2/core.hpp>

#include <QString>

#include <memory>

class FrameBufferPool;

typedef struct _GstElement GstElement;
typedef struct _GstAppSink GstAppSink;
typedef struct _GstBus GstBus;
typedef struct _GstCaps GstCaps;
typedef struct _GstVideoInfo GstVideoInfo;
typedef struct _GstSample GstSample;
typedef struct _GstBuffer GstBuffer;
typedef struct _GstBufferPool GstBufferPool;

// Reads the frames of a GStreamer pipeline from its appsink. A frame is the
// pipeline's own buffer, read in place (a SampleFrame), while few enough of
// them are held and the source has buffers to spare; otherwise it is copied
// into a buffer of the given pool. Blue-green-red frames read as 8-bit
// three-channel images, grey ones as one-channel images.
class PipelineReader
{
public:
    // Frames read in place and held at once: the one shown and the next on
    // its way. Beyond that frames are copied into buffers of the given pool,
    // which lets go of them once they stay free: a late window or a
    // recording holds frames for a while, and the source would have to make
    // a buffer for each.
    static constexpr int heldFrameLimit = 2;

    PipelineReader();
    ~PipelineReader();

    PipelineReader(const PipelineReader &) = delete;
    PipelineReader &operator=(const PipelineReader &) = delete;

    // Starts the pipeline of a gst-launch description, which must hold an
    // appsink; true once its first frame has come.
    bool open(const QString &description);
    // Starts a pipeline that decodes a video file, its name never read as
    // part of a description.
    bool openFile(const QString &fileName);
    bool isOpened() const;
    // The next frame, in place or in a buffer of buffers; false and an empty
    // frame at the end of the stream, after an error, or when no frame comes
    // in time.
    bool read(cv::Mat &frame, FrameBufferPool &buffers);
    void release();

    // How many buffers, free or in use, the pool of the last frame's buffer
    // holds when it is the one the reader offers its source (a
    // SourceBufferPool); 0 otherwise.
    int sourcePoolSize() const;

    // The format of the frames, 0 when closed or when the pipeline states no rate.
    int width() const;
    int height() const;
    double frameRate() const;

private:
    struct ObjectUnref
    {
        void operator()(void *object) const;
    };
    struct SampleUnref
    {
        void operator()(GstSample *sample) const;
    };
    struct CapsUnref
    {
        void operator()(GstCaps *caps) const;
    };
    struct VideoInfoFree
    {
        void operator()(GstVideoInfo *info) const;
    };
    using ElementPointer = std::unique_ptr<GstElement, ObjectUnref>;
    using SamplePointer = std::unique_ptr<GstSample, SampleUnref>;

    bool start(ElementPointer built, const char *acceptedCaps);
    SamplePointer nextSample(int waitMs);
    bool takeMessages();
    bool readLayout(GstCaps *caps);
    bool noteFormat(GstSample *sample);
    bool mayReadInPlace(GstBuffer *buffer);
    bool sparesBuffers(GstBufferPool *pool);

    ElementPointer pipeline;
    std::unique_ptr<GstBus, ObjectUnref> bus;
    GstAppSink *sink = nullptr; // owned by the pipeline
    // The first frame, taken while opening to learn the format.
    SamplePointer firstSample;
    // The frames' layout, read from their caps again only when those change.
    std::unique_ptr<GstCaps, CapsUnref> layoutCaps;
    std::unique_ptr<GstVideoInfo, VideoInfoFree> layout;
    SampleFrame::HeldCount heldFrames = std::make_shared<std::atomic<int>>(0);
    // The source's pool, looked at once: whether it has buffers to spare.
    std::unique_ptr<GstBufferPool, ObjectUnref> checkedPool;
    bool checkedPoolSpares = false;
    bool failed = false; // an error came: no more frames
    int frameWidth = 0;
    int frameHeight = 0;
    double rate = 0.0;
};

#endif // PIPELINEREADER_H
