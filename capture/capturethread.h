#ifndef CAPTURETHREAD_H
#define CAPTURETHREAD_H

#include "framebufferpool.h"

#include <QThread>

#include <climits>
#include <memory>
#include <mutex>

class CameraSource;
class FrameQueue;

// Grabs the camera's frames and pushes each into the frame queue; a pass
// lasts at least 30 ms. The camera is opened at construction. After a run of
// failed reads the camera counts as lost: it is closed, cameraLost() is
// emitted and the loop ends, until reopenCamera and a new start.
class CaptureThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int lostAfterFailedReads = 10;

    CaptureThread(FrameQueue *frameQueue, int deviceNumber, int width, int height);
    ~CaptureThread() override;

    // Asks the loop to end after its current pass.
    void requestStop();
    // QThread::wait; the thread's work then also comes before the caller's
    // next steps for ThreadSanitizer, which cannot see Qt's own locks.
    bool wait(unsigned long time = ULONG_MAX);
    bool hasCamera() const;
    // The frame size the camera really delivers; 0 without a camera.
    int sourceWidth() const;
    int sourceHeight() const;
    // The camera's nominal frame rate; 0 without a camera or when it gives none.
    double sourceRate() const;
    // True from the loss of the camera until it is reopened.
    bool isCameraLost();
    // Opens the device anew at the given size, while the loop is not
    // running; true when it opened.
    bool reopenCamera(int deviceNumber, int width, int height);
    // Asks for another frame size, stopping and restarting a running loop
    // around the change.
    void applyResolution(int width, int height);
    void releaseCamera();

signals:
    void cameraLost();

protected:
    void run() override;

private:
    FrameQueue *frameQueue;
    std::unique_ptr<CameraSource> capture;
    FrameBufferPool frameBuffers; // used by the loop only
    std::mutex runMutex; // held by run() throughout
    std::mutex stopMutex;
    bool stopRequested;
    bool lost = false; // guarded by stopMutex
};

#endif // CAPTURETHREAD_H
