#include "camerasource.h"

#include "capturelog.h"
#include "framebufferpool.h"

#include <QFile>
#include <QFileInfo>

#include <thread>

namespace {

constexpr int defaultFrameRate = 30;

// Opening a pipe waits for a writer, and the start would wait with it.
bool isRegularFile(const QString &path)
{
    if (QFileInfo(path).isFile())
        return true;
    qCWarning(captureLog) << "Camera source" << path << "is not a regular file; it is not opened.";
    return false;
}

// The images of a sequence as the image reader takes them: numbered from 0 or
// from 1 up to the first one missing; a name without a number is the first
// image itself.
bool sequenceHasOnlyRegularFiles(const QString &pattern)
{
    if (!pattern.contains(QLatin1Char('%')))
        return isRegularFile(pattern);
    const std::string format = QFile::encodeName(pattern).toStdString();
    int first = 0;
    for (int index = 0;; ++index) {
        const QString name = QFile::decodeName(cv::format(format.c_str(), first + index).c_str());
        if (!QFileInfo::exists(name)) {
            if (index == 0 && first == 0) {
                first = 1;
                index = -1;
                continue;
            }
            return true;
        }
        if (!isRegularFile(name))
            return false;
    }
}

} // namespace

CameraSource::CameraSource(const VideoDevice &device)
    : device(device)
{
    const int rate = device.frameRate > 0 ? device.frameRate : defaultFrameRate;
    framePeriod = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / rate));
    open();
    noteDeliveredFormat();
}

bool CameraSource::isOpened() const
{
    return readsPipeline() ? pipeline.isOpened() : capture.isOpened();
}

bool CameraSource::read(cv::Mat &frame, FrameBufferPool &buffers)
{
    if (!isOpened()) {
        frame.release();
        return false;
    }
    if (!isPaced())
        return readFrame(frame, buffers);

    waitForNextFrame();
    if (readFrame(frame, buffers))
        return true;
    // At the end of a file or sequence start it over, as a camera never ends.
    return open() && readFrame(frame, buffers);
}

bool CameraSource::readFrame(cv::Mat &frame, FrameBufferPool &buffers)
{
    if (readsPipeline())
        return pipeline.read(frame, buffers);
    // OpenCV reads into the buffer it is given when that has the frame's size.
    frame = buffers.take();
    if (!capture.read(frame))
        return false;
    buffers.keep(frame);
    return true;
}

bool CameraSource::set(int propertyId, double value)
{
    const bool done = change(propertyId, value);
    noteDeliveredFormat();
    return done;
}

bool CameraSource::change(int propertyId, double value)
{
    if (isPaced())
        return false;
    if (takesFrameSize() && propertyId == cv::CAP_PROP_FRAME_WIDTH)
        return reopenAt(static_cast<int>(value), requestedHeight);
    if (takesFrameSize() && propertyId == cv::CAP_PROP_FRAME_HEIGHT)
        return reopenAt(requestedWidth, static_cast<int>(value));
    // A pipeline has no properties but the frame size it may be built at.
    return !readsPipeline() && capture.set(propertyId, value);
}

bool CameraSource::reopenAt(int width, int height)
{
    if (width == requestedWidth && height == requestedHeight)
        return true;
    const int previousWidth = requestedWidth;
    const int previousHeight = requestedHeight;
    requestedWidth = width;
    requestedHeight = height;
    if (open())
        return true;
    // A size the source refuses leaves it at the size it delivered before,
    // not closed.
    requestedWidth = previousWidth;
    requestedHeight = previousHeight;
    open();
    return false;
}

double CameraSource::get(int propertyId) const
{
    // The format is read from what was noted, so that another thread may ask
    // for it while frames are being read.
    switch (propertyId) {
    case cv::CAP_PROP_FRAME_WIDTH:
        return deliveredWidth;
    case cv::CAP_PROP_FRAME_HEIGHT:
        return deliveredHeight;
    case cv::CAP_PROP_FPS:
        return deliveredRate;
    default:
        return readsPipeline() ? 0.0 : capture.get(propertyId);
    }
}

void CameraSource::noteDeliveredFormat()
{
    if (readsPipeline()) {
        deliveredWidth = pipeline.width();
        deliveredHeight = pipeline.height();
        deliveredRate = pipeline.frameRate();
    } else {
        deliveredWidth = capture.isOpened() ? capture.get(cv::CAP_PROP_FRAME_WIDTH) : 0.0;
        deliveredHeight = capture.isOpened() ? capture.get(cv::CAP_PROP_FRAME_HEIGHT) : 0.0;
        deliveredRate = capture.isOpened() ? capture.get(cv::CAP_PROP_FPS) : 0.0;
    }
    if (isPaced())
        deliveredRate = 1.0 / std::chrono::duration<double>(framePeriod).count();
}

void CameraSource::release()
{
    capture.release();
    pipeline.release();
    noteDeliveredFormat();
}

bool CameraSource::open()
{
    capture.release();
    pipeline.release();
    const std::string source = QFile::encodeName(device.source).toStdString();
    switch (device.sourceKind) {
    case VideoDevice::SourceKind::V4l2Node:
        return capture.open(source, cv::CAP_V4L2);
    case VideoDevice::SourceKind::VideoFile:
        return isRegularFile(device.source) && pipeline.openFile(device.source);
    case VideoDevice::SourceKind::ImageSequence:
        return sequenceHasOnlyRegularFiles(device.source) && capture.open(source, cv::CAP_IMAGES);
    case VideoDevice::SourceKind::GStreamerPipeline: {
        QString description = device.source;
        description.replace(QLatin1String("{width}"), QString::number(requestedWidth));
        description.replace(QLatin1String("{height}"), QString::number(requestedHeight));
        return pipeline.open(description);
    }
    case VideoDevice::SourceKind::None:
        break;
    }
    return false;
}

bool CameraSource::isPaced() const
{
    return device.sourceKind == VideoDevice::SourceKind::VideoFile
           || device.sourceKind == VideoDevice::SourceKind::ImageSequence;
}

bool CameraSource::readsPipeline() const
{
    return device.sourceKind == VideoDevice::SourceKind::GStreamerPipeline
           || device.sourceKind == VideoDevice::SourceKind::VideoFile;
}

bool CameraSource::takesFrameSize() const
{
    return device.sourceKind == VideoDevice::SourceKind::GStreamerPipeline
           && (device.source.contains(QLatin1String("{width}"))
               || device.source.contains(QLatin1String("{height}")));
}

void CameraSource::waitForNextFrame()
{
    const auto now = std::chrono::steady_clock::now();
    if (nextFrameDue > now)
        std::this_thread::sleep_until(nextFrameDue);
    nextFrameDue = std::max(now, nextFrameDue) + framePeriod;
}
