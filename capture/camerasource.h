#ifndef CAMERASOURCE_H
#define CAMERASOURCE_H

#include "pipelinereader.h"
#include "videodevice.h"

#include <opencv2/videoio.hpp>

#include <chrono>

class FrameBufferPool;

// One opened video device, read like cv::VideoCapture. A V4L2 node opens with
// cv::CAP_V4L2 and an image sequence with cv::CAP_IMAGES; a pipeline and a
// video file are read from GStreamer's appsink. A pipeline holding the
// {width} and {height} placeholders takes the frame size asked of it by being
// rebuilt at that size. A video file or image sequence keeps its own size and
// ignores set(); it is paced at the device's frame rate and starts over at its
// end, so that it behaves like a camera.
class CameraSource
{
public:
    explicit CameraSource(const VideoDevice &device);

    CameraSource(const CameraSource &) = delete;
    CameraSource &operator=(const CameraSource &) = delete;

    bool isOpened() const;
    // The next frame, in the device's own buffer or in one of buffers; false
    // and an empty frame when there is none.
    bool read(cv::Mat &frame, FrameBufferPool &buffers);
    // Called only while no frame is being read.
    bool set(int propertyId, double value);
    // Frame width, height and rate as noted at the last open or set; other
    // properties from the capture.
    double get(int propertyId) const;
    void release();

private:
    bool open();
    bool change(int propertyId, double value);
    bool readFrame(cv::Mat &frame, FrameBufferPool &buffers);
    bool reopenAt(int width, int height);
    void noteDeliveredFormat();
    bool isPaced() const;
    bool readsPipeline() const;
    bool takesFrameSize() const;
    void waitForNextFrame();

    VideoDevice device;
    cv::VideoCapture capture;
    PipelineReader pipeline;
    int requestedWidth = 640;
    int requestedHeight = 480;
    std::chrono::steady_clock::duration framePeriod;
    std::chrono::steady_clock::time_point nextFrameDue;
    double deliveredWidth = 0.0;
    double deliveredHeight = 0.0;
    double deliveredRate = 0.0;
};

#endif // CAMERASOURCE_H
