#ifndef PIPELINEREADER_H
#define PIPELINEREADER_H

#include <opencv2/core.hpp>

#include <QString>

#include <memory>

typedef struct _GstElement GstElement;
typedef struct _GstAppSink GstAppSink;
typedef struct _GstBus GstBus;
typedef struct _GstCaps GstCaps;
typedef struct _GstVideoInfo GstVideoInfo;
typedef struct _GstSample GstSample;

// Reads the frames of a GStreamer pipeline from its appsink, each written
// straight into the buffer it is given. Blue-green-red frames read as 8-bit
// three-channel images, grey ones as one-channel images.
class PipelineReader
{
public:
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
    // The next frame, written into frame's own buffer when it has the frame's
    // size and type; false and an empty frame at the end of the stream, after
    // an error, or when no frame comes in time.
    bool read(cv::Mat &frame);
    void release();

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

    ElementPointer pipeline;
    std::unique_ptr<GstBus, ObjectUnref> bus;
    GstAppSink *sink = nullptr; // owned by the pipeline
    // The first frame, taken while opening to learn the format.
    SamplePointer firstSample;
    // The frames' layout, read from their caps again only when those change.
    std::unique_ptr<GstCaps, CapsUnref> layoutCaps;
    std::unique_ptr<GstVideoInfo, VideoInfoFree> layout;
    bool failed = false; // an error came: no more frames
    int frameWidth = 0;
    int frameHeight = 0;
    double rate = 0.0;
};

#endif // PIPELINEREADER_H
