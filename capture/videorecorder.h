#ifndef VIDEORECORDER_H
#define VIDEORECORDER_H

#include "aviwriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQueue>
#include <QString>
#include <QThread>

#include <opencv2/core.hpp>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

// One Motion-JPEG recording. Frames are encoded on encoder threads of their
// own, several at once since JPEG frames are independent, and written in
// their order. The queue before the encoders is bounded: a frame that finds
// it full is left out, so that a slow disk or encoder never holds up the live
// view. The file's frame rate is the rate really recorded (frames written
// over the time from start to stop), so that it plays as long as it took.
// About every second the file's headers take the rate and counts so far, so
// that a recording cut off at any moment plays at about its rate.
class VideoRecorder
{
    Q_DECLARE_TR_FUNCTIONS(VideoRecorder)

public:
    // Why a recording cannot go on. Once one is found no more frames are
    // written, so that the file can still be closed with its index.
    enum class Fault { None, DiskNearlyFull, WriteFailed };

    explicit VideoRecorder(int encoderCount = defaultEncoderCount(),
                           qint64 segmentBytes = AviWriter::defaultSegmentBytes);
    ~VideoRecorder();

    VideoRecorder(const VideoRecorder &) = delete;
    VideoRecorder &operator=(const VideoRecorder &) = delete;

    // From the cores this process may run on, not the machine's.
    static int defaultEncoderCount();

    static constexpr int refreshMs = 1000;

    // Creates the file, its headers at the camera's nominal rate (frames per
    // second), and starts the encoders; false, with the reason in *error,
    // when the file cannot be created or its disk is nearly full.
    bool start(const QString &fileName, const cv::Size &frameSize, double nominalRate,
               QString *error = nullptr);
    // Queues a frame of the recording's size for encoding. The frame's pixels
    // must stay as they are (the recorder keeps a reference, not a copy).
    // False when it was left out: a full queue, another size, or no recording.
    bool submit(const cv::Mat &frame);
    // Encodes and writes what is queued, then closes the file. False when the
    // file could not be completed.
    bool stop();
    bool isRecording() const;
    cv::Size frameSize() const;
    int writtenFrames() const;
    // Watched by whoever records, to stop the recording when it is not None.
    Fault fault() const;
    // Why the file could not be written, as the system put it, after a WriteFailed fault or
    // a stop that returned false.
    QString errorString() const;

private:
    struct Queued
    {
        qint64 number;
        cv::Mat frame;
        qint64 submittedNs; // since the start
    };

    void encodeFrames();

    const int encoderCount;
    const int queueCapacity;
    AviWriter writer;
    cv::Size size;
    double openingRate = 25.0; // the headers' rate until the first refresh
    QElapsedTimer clock;
    std::vector<std::unique_ptr<QThread>> encoders;

    // Guards the queue and the state; never held while a frame is written.
    mutable std::mutex mutex;
    std::condition_variable frameQueued;
    QQueue<Queued> queue;
    qint64 nextNumber = 0;
    int dropped = 0;
    bool recording = false;
    bool stopping = false;

    // Guards the writer and the order of the writes.
    mutable std::mutex writeMutex;
    std::condition_variable frameWritten;
    qint64 nextToWrite = 0;
    qint64 firstFrameNs = 0;
    qint64 lastRefreshNs = 0;
    std::atomic<Fault> currentFault{Fault::None};
};

#endif // VIDEORECORDER_H
