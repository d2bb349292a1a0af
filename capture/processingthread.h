#ifndef PROCESSINGTHREAD_H
#define PROCESSINGTHREAD_H

#include "framebufferpool.h"
#include "framemailbox.h"
#include "processingflags.h"
#include "processingsettings.h"
#include "taskdata.h"
#include "viewscaler.h"

#include <QElapsedTimer>
#include <QImage>
#include <QQueue>
#include <QSize>
#include <QString>
#include <QThread>

#include <opencv2/core.hpp>

#include <atomic>
#include <climits>
#include <memory>
#include <mutex>
#include <vector>

class FrameQueue;
class VideoRecorder;

// Converts a frame to a picture: 8-bit grey to an indexed picture with a grey
// colour table that shares the frame's pixels, 8-bit blue-green-red to an RGB
// picture that owns its pixels, anything else to a null picture.
QImage qimageFromIpl(const cv::Mat &image);

// Takes the frames off the frame queue, copies each into the work image
// through the region of interest, applies the switched-on filters and the
// date/time stamp, posts the result to the window's mailbox and, while
// recording, hands it to the video recorder. While the region of interest is the whole frame the
// popped frame itself serves as the work image, so that nothing is copied (unless it is a
// camera's buffer that GStreamer still reads, and the pass draws on it); the pictures emitted
// share its pixels and are never changed afterwards.
class ProcessingThread : public QThread
{
    Q_OBJECT

public:
    ProcessingThread(FrameQueue *frameQueue, int width, int height);
    ~ProcessingThread() override;

    void requestStop();
    // QThread::wait; the thread's work then also comes before the caller's
    // next steps for ThreadSanitizer, which cannot see Qt's own locks.
    bool wait(unsigned long time = ULONG_MAX);
    // Opens a recording (an MJPG AVI) and emits captureStatus(fileName, 1),
    // after the stop of a recording still open. When the file cannot be
    // opened nothing is recording, nothing is emitted and false is returned,
    // with the reason in *error. The start is emitted under the member lock:
    // a slot connected directly must not call back into the thread.
    bool startVideoRecording(const QString &fileName, QString *error = nullptr);
    // Closes an open recording and emits captureStatus(file, 0) for it. With
    // no recording open nothing is emitted.
    void stopVideoRecording();
    // The camera's frame rate, which a recording's file starts with.
    void setNominalFrameRate(double framesPerSecond);
    // Frames per second: the mean of the last complete block of 16 samples,
    // 0 before the first block.
    int frameRate();
    // The area the live view shows the picture in. Each frame is then also
    // scaled, with its aspect ratio kept, to fit it (FrameMailbox::Frame's
    // scaled); an empty size scales nothing.
    void setViewSize(const QSize &size);
    // The newest picture since the last take (see frameReady); from any thread.
    FrameMailbox::Frame takeFrame();
    // Frames processed since construction; from any thread.
    qint64 processedFrames() const;

signals:
    // A new picture waits for takeFrame; not emitted again until it is taken,
    // however many frames come meanwhile.
    void frameReady();
    void captureStatus(const QString &fileName, int status);
    // A recording was stopped because it could not go on (its disk nearly
    // full, a failed write), or its file could not be completed as it closed;
    // emitted after its captureStatus(file, 0).
    void recordingFault(const QString &message);

protected:
    void run() override;
    // Milliseconds since the previous pass started, 0 on the first pass.
    virtual int passInterval();
    // One pass over a popped, non-null frame: copy into the work image,
    // filters and stamp, conversion, the post to the mailbox, and the video write.
    void processFrame(cv::Mat &frame);

private slots:
    void updateProcessingFlags(ProcessingFlags flags);
    void updateProcessingSettings(ProcessingSettings settings);
    void updateTaskData(TaskData taskData);

private:
    // Whether this pass changes the work image's pixels, under memberMutex.
    bool passWrites() const;
    void applyFilters();
    void applyRoi();
    void resetRoi();
    void updateFps(int timeMs);
    QImage scaledPicture(const cv::Mat &picture, const QSize &area);
    const QByteArray &stampText();
    // Stops a recording taken out of the members and reports it, and its fault if any; then
    // gives back the memory its encoders freed.
    void endRecording(std::unique_ptr<VideoRecorder> stopped, const QString &file);

    FrameQueue *frameQueue;
    bool stopRequested;
    int imageWidth;
    int imageHeight;
    cv::Mat workImage;
    bool workImageIsFrame = false; // the popped frame itself, not a buffer of our own
    ViewScaler viewScaler;
    FrameBufferPool scaledPictures; // reused once the window lets go of them
    FrameBufferPool frameCopies; // of camera buffers that cannot be drawn on
    FrameBufferPool convertedFrames; // grey and four-channel frames made blue-green-red
    qint64 stampSecond = -1; // of the stamp's text, in seconds since the epoch
    QByteArray stamp;
    FrameMailbox mailbox;
    std::atomic<qint64> processed{0};
    cv::Rect originalRoi;
    cv::Rect currentRoi;
    QElapsedTimer frameTimer;
    int processingTime;
    QQueue<int> fpsSamples;
    int sampleCount;
    int sampleSum;
    int averageFps;
    std::mutex runMutex; // held by run() throughout
    std::mutex stopMutex;
    std::mutex memberMutex;
    bool reservedFlag0;
    bool smoothOn;
    bool dilateOn;
    bool erodeOn;
    bool flipOn;
    bool reservedFlag5;
    bool dateTimeOn;
    int smoothType;
    int smoothParam1;
    int smoothParam2;
    double smoothParam3;
    double smoothParam4;
    int dilateIterations;
    int erodeIterations;
    int flipCode;
    double cannyThreshold1;
    double cannyThreshold2;
    int cannyApertureSize;
    bool setRoiFlag;
    bool resetRoiFlag;
    cv::Rect selectionRoi;
    QString recordingFile;
    bool recording;
    std::unique_ptr<VideoRecorder> recorder;
    QSize viewSize;
    double nominalRate = 0.0;
    bool lastFrameWasNull = false;
};

#endif // PROCESSINGTHREAD_H
