#include "capturethread.h"

#include "camerasource.h"
#include "framequeue.h"
#include "videodevicelayer.h"

#include <QDebug>
#include <QMutexLocker>

CaptureThread::CaptureThread(FrameQueue *frameQueue, int deviceNumber, int width, int height)
    : frameQueue(frameQueue)
    , capture(std::make_unique<CameraSource>(VideoDeviceLayer::videoInputDevice(deviceNumber)))
    , stopRequested(false)
{
    if (!capture->isOpened()) {
        capture.reset();
        return;
    }
    capture->set(cv::CAP_PROP_FRAME_WIDTH, width);
    capture->set(cv::CAP_PROP_FRAME_HEIGHT, height);
}

// The camera is closed by releaseCamera; a camera still open here is closed
// with its owner.
CaptureThread::~CaptureThread() = default;

void CaptureThread::requestStop()
{
    QMutexLocker locker(&stopMutex);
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

double CaptureThread::sourceFrameRate() const
{
    const double rate = capture ? capture->get(cv::CAP_PROP_FPS) : 0.0;
    return rate > 0.0 ? rate : 0.0;
}

void CaptureThread::applyResolution(int width, int height)
{
    const bool wasRunning = isRunning();
    if (wasRunning) {
        {
            QMutexLocker locker(&stopMutex);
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
    cv::Mat frame;
    forever {
        stopMutex.lock();
        if (stopRequested)
            break;
        stopMutex.unlock();

        // A failed read leaves an empty frame, which travels as a null entry.
        if (!capture || !capture->read(frame))
            frame.release();
        frameQueue->push(frame);
        msleep(30);
    }
    // Cleared here so that the thread can be started again.
    stopRequested = false;
    stopMutex.unlock();
    qDebug() << "Stopping capture thread...";
}
