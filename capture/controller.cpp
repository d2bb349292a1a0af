#include "controller.h"

#include <QDebug>

Controller::Controller(int deviceNumber, int queueCapacity, int width, int height)
    : frameQueue(std::make_unique<FrameQueue>(queueCapacity))
    , captureThread(std::make_unique<CaptureThread>(frameQueue.get(), deviceNumber, width, height))
    , queueCapacity(queueCapacity)
{
    const int actualWidth = captureThread->sourceWidth();
    const int actualHeight = captureThread->sourceHeight();
    qDebug() << "width=" << actualWidth << ",height=" << actualHeight;
    processingThread
        = std::make_unique<ProcessingThread>(frameQueue.get(), actualWidth, actualHeight);
    processingThread->setNominalFrameRate(captureThread->sourceRate());
}

// Threads still here (never started, say) go with the Controller, before the
// queue they use; a running thread must have been halted first.
Controller::~Controller() = default;

int Controller::sourceWidth() const
{
    return captureThread ? captureThread->sourceWidth() : 0;
}

int Controller::sourceHeight() const
{
    return captureThread ? captureThread->sourceHeight() : 0;
}

void Controller::haltProcessingThread()
{
    qDebug() << "About to stop processing thread...";
    processingThread->requestStop();
    // The processing thread wakes only when a frame arrives. Should the
    // capture thread not be running to bring one, a null entry wakes it.
    while (!processingThread->wait(50)) {
        if (!(captureThread && captureThread->isRunning()) && frameQueue->count() == 0)
            frameQueue->push(cv::Mat());
    }
    qDebug() << "Processing thread successfully stopped.";
}

void Controller::haltCaptureThread()
{
    qDebug() << "About to stop capture thread...";
    captureThread->requestStop();
    // A full queue may hold the capture thread inside a push.
    if (frameQueue->count() == queueCapacity)
        frameQueue->pop();
    captureThread->wait();
    qDebug() << "Capture thread successfully stopped.";
}

void Controller::flushFrameQueue()
{
    frameQueue->flush();
}

void Controller::releaseCamera()
{
    captureThread->releaseCamera();
}

void Controller::destroyProcessingThread()
{
    processingThread.reset();
}

void Controller::destroyCaptureThread()
{
    captureThread.reset();
}
