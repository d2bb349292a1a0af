#ifndef CAPTURETHREAD_H
#define CAPTURETHREAD_H

#include <QMutex>
#include <QThread>

#include <memory>

class CameraSource;
class FrameQueue;

// Grabs the camera's frames and pushes a copy of each into the frame queue,
// pausing 30 ms after each push. The camera is opened at construction.
class CaptureThread : public QThread
{
    Q_OBJECT

public:
    CaptureThread(FrameQueue *frameQueue, int deviceNumber, int width, int height);
    ~CaptureThread() override;

    // Asks the loop to end after its current pass.
    void requestStop();
    bool hasCamera() const;
    // The frame size the camera really delivers; 0 without a camera.
    int sourceWidth() const;
    int sourceHeight() const;
    // The camera's nominal frame rate; 0 when it is not known.
    double sourceFrameRate() const;
    // Asks for another frame size, stopping and restarting a running loop
    // around the change.
    void applyResolution(int width, int height);
    void releaseCamera();

protected:
    void run() override;

private:
    FrameQueue *frameQueue;
    std::unique_ptr<CameraSource> capture;
    QMutex stopMutex;
    bool stopRequested;
};

#endif // CAPTURETHREAD_H
