#include "capturethread.h"

#include "camerasource.h"
#include "capturelog.h"
#include "framememory.h"
#include "framequeue.h"
#include "videodevicelayer.h"

#include <QDebug>
#include <QElapsedTimer>

namespace {

constexpr int passMs = 30;

} // namespace

CaptureThread::CaptureThread(FrameQueue *frameQueue, int deviceNumber, int width, int height)
    : frameQueue(frameQueue)
    , stopRequested(false)
{
    // Before the camera's first frame: its buffers are the program's largest.
    FrameMemory::mapLargeBuffersApart();
    reopenCamera(deviceNumber, width, height);
}

// The camera is closed by releaseCamera; a camera still open here is closed
// with its owner. The lock orders the last run before the members go.
CaptureThread::~CaptureThread()
{
    const std::lock_guard<std::mutex> finished(runMutex);
}

bool CaptureThread::wait(unsigned long time)
{
    if (!QThread::wait(time))
        return false;
    const std::lock_guard<std::mutex> finished(runMutex);
    return true;
}

void CaptureThread::requestStop()
{
    std::lock_guard<std::mutex> locker(stopMutex);
    stopRequested = true;
}

bool CaptureThread::hasCamera() const
{
    return capture != nullptr;
}

int CaptureThread::sourceWidth() const
{
    return capture ? static_cast<int>(capture->get(cv::CAP_PROP_FRAME_WIDTH)) : 0;
}

int CaptureThread::sourceHeight() const
{
    return capture ? static_cast<int>(capture->get(cv::CAP_PROP_FRAME_HEIGHT)) : 0;
}

double CaptureThread::sourceRate() const
{
    return capture ? capture->get(cv::CAP_PROP_FPS) : 0.0;
}

bool CaptureThread::isCameraLost()
{
    std::lock_guard<std::mutex> locker(stopMutex);
    return lost;
}

bool CaptureThread::reopenCamera(int deviceNumber, int width, int height)
{
    if (isRunning())
        return false;
    capture = std::make_unique<CameraSource>(VideoDeviceLayer::videoInputDevice(deviceNumber));
    if (!capture->isOpened()) {
        capture.reset();
        return false;
    }
    capture->set(cv::CAP_PROP_FRAME_WIDTH, width);
    capture->set(cv::CAP_PROP_FRAME_HEIGHT, height);
    std::lock_guard<std::mutex> locker(stopMutex);
    lost = false;
    return true;
}

void CaptureThread::applyResolution(int width, int height)
{
    const bool wasRunning = isRunning();
    if (wasRunning) {
        {
            std::lock_guard<std::mutex> locker(stopMutex);
            stopRequested = true;
        }
        msleep(100);
        wait();
    }
    if (capture) {
        capture->set(cv::CAP_PROP_FRAME_WIDTH, width);
        capture->set(cv::CAP_PROP_FRAME_HEIGHT, height);
    }
    if (wasRunning)
        start(QThread::InheritPriority);
}

void CaptureThread::releaseCamera()
{
    if (!capture)
        return;
    capture->release();
    const bool closed = !capture->isOpened();
    capture.reset();
    if (closed)
        qDebug() << "Camera successfully disconnected.";
    else
        qDebug() << "ERROR: Camera could not be disconnected.";
}

void CaptureThread::run()
{
    const std::lock_guard<std::mutex> running(runMutex);
    int failedReads = 0;
    forever {
        stopMutex.lock();
        if (stopRequested)
            break;
        stopMutex.unlock();

        QElapsedTimer pass;
        pass.start();
        // Each frame is the camera's own buffer or one of ours that nobody
        // else holds, which the queue then takes over: no copy is made here.
        cv::Mat frame;
        if (capture && capture->read(frame, frameBuffers)) {
            failedReads = 0;
            frameQueue->push(std::move(frame));
        } else if (++failedReads < lostAfterFailedReads) {
            // A failed read travels as a null entry.
            frameQueue->push(cv::Mat());
        } else {
            stopMutex.lock();
            lost = true;
            break;
        }
        // Only what is left of the pass: the read itself waits for the camera.
        const qint64 left = passMs - pass.elapsed();
        if (left > 0)
            msleep(static_cast<unsigned long>(left));
    }
    // Held frames keep their pixels; only the pool lets go of them.
    frameBuffers.clear();
    // Cleared here so that the thread can be started again.
    stopRequested = false;
    const bool cameraGone = lost;
    stopMutex.unlock();
    if (cameraGone && capture) {
        // The window searches for the camera again and has it reopened.
        capture->release();
        qCWarning(captureLog) << "ERROR: Camera lost.";
        emit cameraLost();
    }
    qDebug() << "Stopping capture thread...";
}
