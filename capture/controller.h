#ifndef CONTROLLER_H
#define CONTROLLER_H

#include "capturethread.h"
#include "framequeue.h"
#include "processingthread.h"

#include <QObject>

#include <memory>

// Owns the capture engine: the frame queue and the capture and processing
// threads. It starts nothing; the window starts the threads and shuts the
// engine down in this order: haltProcessingThread, haltCaptureThread,
// flushFrameQueue, releaseCamera, destroyProcessingThread, destroyCaptureThread.
class Controller : public QObject
{
    Q_OBJECT

public:
    Controller(int deviceNumber, int queueCapacity, int width, int height);
    ~Controller() override;

    int sourceWidth() const;
    int sourceHeight() const;
    void haltProcessingThread();
    void haltCaptureThread();
    void flushFrameQueue();
    void releaseCamera();
    void destroyProcessingThread();
    void destroyCaptureThread();

    // Reached directly by the window (use .get() where a plain pointer is needed).
    std::unique_ptr<FrameQueue> frameQueue;
    std::unique_ptr<ProcessingThread> processingThread;
    std::unique_ptr<CaptureThread> captureThread;
    int queueCapacity;
};

#endif // CONTROLLER_H
