#include "pipelinereader.h"

#include "capturelog.h"
#include "framebufferpool.h"
#include "sourcebufferpool.h"

#include <QFile>

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <algorithm>
#include <chrono>

namespace {

// Long enough for a stand-in camera's first frame on a busy machine. A
// pipeline that never delivers one is not waited for without end: cameras
// are opened on the window's thread.
constexpr int firstFrameWaitMs = 3000;
// A camera delivers many frames in this time; one that stalls reads as
// failed frames, and a stop is never held up for longer.
constexpr int frameWaitMs = 2000;
// How soon an error is noticed while a frame is awaited.
constexpr int waitSliceMs = 50;
// Buffers a source needs besides those held: the one it fills, and the one
// waiting in the sink.
constexpr guint sourceBuffers = 2;

GstAppSink *findAppSink(GstBin *bin)
{
    GstIterator *sinks = gst_bin_iterate_all_by_element_factory_name(bin, "appsink");
    GValue item = G_VALUE_INIT;
    GstAppSink *found = nullptr;
    // The pipeline holds the sink for as long as it is used.
    if (sinks && gst_iterator_next(sinks, &item) == GST_ITERATOR_OK)
        found = GST_APP_SINK(g_value_get_object(&item));
    g_value_unset(&item);
    if (sinks)
        gst_iterator_free(sinks);
    return found;
}

} // namespace

void PipelineReader::ObjectUnref::operator()(void *object) const
{
    gst_object_unref(object);
}

void PipelineReader::SampleUnref::operator()(GstSample *sample) const
{
    gst_sample_unref(sample);
}

void PipelineReader::CapsUnref::operator()(GstCaps *caps) const
{
    gst_caps_unref(caps);
}

void PipelineReader::VideoInfoFree::operator()(GstVideoInfo *info) const
{
    gst_video_info_free(info);
}

PipelineReader::PipelineReader() = default;

PipelineReader::~PipelineReader()
{
    release();
}

bool PipelineReader::open(const QString &description)
{
    release();
    gst_init(nullptr, nullptr);
    GError *error = nullptr;
    GstElement *parsed = gst_parse_launch(description.toUtf8().constData(), &error);
    ElementPointer built(parsed ? GST_ELEMENT(gst_object_ref_sink(parsed)) : nullptr);
    if (error) {
        qCWarning(captureLog).noquote()
            << QStringLiteral("Camera pipeline \"%1\" cannot be built: %2")
                   .arg(description, QString::fromUtf8(error->message));
        g_error_free(error);
        return false;
    }
    return built && start(std::move(built), "video/x-raw,format=(string){BGR,GRAY8}");
}

bool PipelineReader::openFile(const QString &fileName)
{
    release();
    gst_init(nullptr, nullptr);
    // Paced by the reader, so the sink hands out frames as they are decoded.
    GstElement *parsed = gst_parse_launch(
        "filesrc name=file ! decodebin ! videoconvert ! appsink sync=false", nullptr);
    ElementPointer built(parsed ? GST_ELEMENT(gst_object_ref_sink(parsed)) : nullptr);
    if (!built)
        return false;
    GstElement *file = gst_bin_get_by_name(GST_BIN(built.get()), "file");
    g_object_set(file, "location", QFile::encodeName(fileName).constData(), nullptr);
    gst_object_unref(file);
    return start(std::move(built), "video/x-raw,format=(string)BGR");
}

bool PipelineReader::start(ElementPointer built, const char *acceptedCaps)
{
    sink = GST_IS_PIPELINE(built.get()) ? findAppSink(GST_BIN(built.get())) : nullptr;
    if (!sink) {
        qCWarning(captureLog) << "Camera pipeline holds no appsink; it is not opened.";
        return false;
    }
    pipeline = std::move(built);
    GstCaps *caps = gst_caps_from_string(acceptedCaps);
    gst_app_sink_set_caps(sink, caps);
    gst_caps_unref(caps);
    // One frame waits for the reader; the source waits while it is there.
    gst_app_sink_set_max_buffers(sink, 1);
    // Kept by the sink as well, the last frame would take a buffer more and
    // look shared, so that it could not be written in place.
    g_object_set(sink, "enable-last-sample", FALSE, nullptr);
    SourceBufferPool::offerTo(GST_ELEMENT(sink));
    bus.reset(gst_element_get_bus(pipeline.get()));
    failed = false;

    if (gst_element_set_state(pipeline.get(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
        failed = takeMessages();
    else
        firstSample = nextSample(firstFrameWaitMs);
    if (!firstSample && !failed)
        qCWarning(captureLog) << "Camera pipeline delivered no frame in" << firstFrameWaitMs
                              << "ms.";
    if (!firstSample || !noteFormat(firstSample.get())) {
        release();
        return false;
    }
    return true;
}

bool PipelineReader::isOpened() const
{
    return pipeline != nullptr;
}

bool PipelineReader::read(cv::Mat &frame, FrameBufferPool &buffers)
{
    SamplePointer sample;
    if (firstSample)
        sample = std::move(firstSample);
    else if (pipeline)
        sample = nextSample(frameWaitMs);
    GstBuffer *buffer = sample ? gst_sample_get_buffer(sample.get()) : nullptr;
    GstCaps *caps = sample ? gst_sample_get_caps(sample.get()) : nullptr;
    cv::Mat pixels;
    bool inPlace = false;
    if (buffer && caps && readLayout(caps)) {
        inPlace = mayReadInPlace(buffer);
        pixels = SampleFrame::wrap(sample.get(), *layout, heldFrames);
    }
    if (pixels.empty()) {
        frame.release();
        return false;
    }
    if (inPlace) {
        frame = std::move(pixels);
        buffers.ageFreeBuffers();
        return true;
    }
    frame = buffers.copyOf(pixels);
    return true;
}

bool PipelineReader::mayReadInPlace(GstBuffer *buffer)
{
    return *heldFrames < heldFrameLimit && sparesBuffers(buffer->pool);
}

// A source whose pool holds few buffers would run out of them while frames
// are held, and wait.
bool PipelineReader::sparesBuffers(GstBufferPool *pool)
{
    // A buffer made for this frame alone.
    if (!pool)
        return true;
    if (pool != checkedPool.get()) {
        checkedPool.reset(GST_BUFFER_POOL(gst_object_ref(pool)));
        GstStructure *config = gst_buffer_pool_get_config(pool);
        guint maxBuffers = 0;
        gst_buffer_pool_config_get_params(config, nullptr, nullptr, nullptr, &maxBuffers);
        gst_structure_free(config);
        // 0: as many as are asked for.
        checkedPoolSpares = maxBuffers == 0 || maxBuffers >= guint(heldFrameLimit) + sourceBuffers;
    }
    return checkedPoolSpares;
}

int PipelineReader::sourcePoolSize() const
{
    return SourceBufferPool::bufferCount(checkedPool.get());
}

bool PipelineReader::readLayout(GstCaps *caps)
{
    if (caps == layoutCaps.get())
        return true;
    layoutCaps.reset();
    if (!layout)
        layout.reset(gst_video_info_new());
    if (!gst_video_info_from_caps(layout.get(), caps))
        return false;
    layoutCaps.reset(gst_caps_ref(caps));
    return true;
}

void PipelineReader::release()
{
    firstSample.reset();
    layoutCaps.reset();
    checkedPool.reset();
    if (pipeline)
        gst_element_set_state(pipeline.get(), GST_STATE_NULL);
    bus.reset();
    pipeline.reset();
    sink = nullptr;
    frameWidth = 0;
    frameHeight = 0;
    rate = 0.0;
}

int PipelineReader::width() const
{
    return frameWidth;
}

int PipelineReader::height() const
{
    return frameHeight;
}

double PipelineReader::frameRate() const
{
    return rate;
}

PipelineReader::SamplePointer PipelineReader::nextSample(int waitMs)
{
    using namespace std::chrono;
    const auto due = steady_clock::now() + milliseconds(waitMs);
    while (!failed) {
        const auto left = duration_cast<nanoseconds>(due - steady_clock::now());
        if (left.count() <= 0)
            break;
        const auto slice = std::min<nanoseconds>(left, milliseconds(waitSliceMs));
        SamplePointer sample(gst_app_sink_try_pull_sample(sink, GstClockTime(slice.count())));
        // An error is noticed by the read after it; a source that fails
        // also ends its stream, after the error.
        failed = takeMessages();
        if (sample)
            return sample;
        if (gst_app_sink_is_eos(sink))
            break;
    }
    return {};
}

bool PipelineReader::takeMessages()
{
    // Nobody else reads the bus: what is not an error is dropped, so that
    // it does not pile up.
    bool error = false;
    while (GstMessage *message = gst_bus_pop(bus.get())) {
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
            GError *details = nullptr;
            gst_message_parse_error(message, &details, nullptr);
            qCWarning(captureLog).noquote()
                << QStringLiteral("Camera pipeline stopped: %1 (%2)")
                       .arg(QString::fromUtf8(details ? details->message : ""),
                            QString::fromUtf8(GST_MESSAGE_SRC_NAME(message)));
            g_clear_error(&details);
            error = true;
        }
        gst_message_unref(message);
    }
    return error;
}

bool PipelineReader::noteFormat(GstSample *sample)
{
    GstCaps *caps = gst_sample_get_caps(sample);
    if (!caps || !readLayout(caps))
        return false;
    const GstVideoInfo *info = layout.get();
    frameWidth = GST_VIDEO_INFO_WIDTH(info);
    frameHeight = GST_VIDEO_INFO_HEIGHT(info);
    const int numerator = GST_VIDEO_INFO_FPS_N(info);
    const int denominator = GST_VIDEO_INFO_FPS_D(info);
    rate = numerator > 0 && denominator > 0 ? double(numerator) / denominator : 0.0;
    return true;
}
