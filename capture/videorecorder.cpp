/*
 * Runs one Motion-JPEG recording on the writer. start opens the file and launches the encoder
 * threads. submit numbers each frame and queues it under the queue lock. Each encoder dequeues a
 * frame, encodes it outside that lock, then waits under the write lock until the frame's number
 * comes up before writing it. stop sets stopping, joins the encoders once they have emptied the
 * queue, and closes the file at the rate of frames written over the seconds elapsed. After a
 * fault, later frames are not written but still advance the numbering, so no thread waits for a
 * turn that cannot come.
 */
#include "videorecorder.h"

#include "capturelog.h"
#include "jpegencoder.h"

#include <QFile>

#include <sched.h>

#include <algorithm>

namespace {

constexpr int jpegQuality = 90;
// A rate the headers can still hold, for a recording without frames.
constexpr double lowestRate = 0.01;

// The cores this thread may run on (taskset, a container's share), which
// may be fewer than the machine has.
int usableCores()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0)
        return std::max(1, CPU_COUNT(&allowed));
    return QThread::idealThreadCount();
}

} // namespace

// A single encoder still gets a queue of two, so one frame waits while another is encoded.
VideoRecorder::VideoRecorder(int encoderCount, qint64 segmentBytes)
    : encoderCount(std::max(1, encoderCount))
    , queueCapacity(std::max(2, encoderCount))
    , writer(segmentBytes)
{ }

VideoRecorder::~VideoRecorder()
{
    // Joins any running encoders before the threads and the writer are destroyed; returns at once
    // when nothing is recording.
    stop();
}

int VideoRecorder::defaultEncoderCount()
{
    // One core stays with the camera, the processing and the window; two
    // encoders as long as there are two cores, so that a frame's encoding
    // overlaps the next one's.
    const int cores = usableCores();
    // With 1 core this gives clamp(0, 1, 4) = 1, with 2 cores clamp(1, 2, 4) = 2, and with 8 cores
    // clamp(7, 2, 4) = 4.
    return std::clamp(cores - 1, std::min(2, cores), 4);
}

bool VideoRecorder::start(const QString &fileName, const cv::Size &frameSize, double nominalRate,
                          QString *error)
{
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (isRecording())
        return fail(tr("a recording is open already"));
    if (frameSize.width <= 0 || frameSize.height <= 0)
        return fail(tr("there is no picture to record"));
    // A rate that is zero, negative or unknown falls back to 25 frames per second.
    const double rate = nominalRate > 0.0 ? nominalRate : 25.0;
    openingRate = rate;
    if (!writer.open(fileName, QSize(frameSize.width, frameSize.height), rate))
        return fail(writer.errorString());
    // The room check runs before any frame is written; a file that fails it is closed and deleted
    // rather than left empty.
    if (!writer.hasRoomFor(0)) {
        writer.close(rate);
        QFile::remove(fileName);
        return fail(tr("its disk is nearly full"));
    }
    size = frameSize;
    currentFault = Fault::None;
    {
        // Each group of state is reset under its own lock before the encoders start, so they read
        // it only after it was made.
        std::lock_guard<std::mutex> locker(writeMutex);
        nextToWrite = 0;
        firstFrameNs = 0;
        lastRefreshNs = 0;
    }
    {
        std::unique_lock<std::mutex> locker(mutex);
        queue.clear();
        nextNumber = 0;
        dropped = 0;
        recording = true;
        stopping = false;
    }
    // Every frame's submittedNs is measured from this point.
    clock.start();
    for (int i = 0; i < encoderCount; ++i) {
        encoders.push_back(std::unique_ptr<QThread>(QThread::create([this] { encodeFrames(); })));
        encoders.back()->setObjectName(QStringLiteral("VideoEncoder"));
        encoders.back()->start();
    }
    return true;
}

bool VideoRecorder::submit(const cv::Mat &frame)
{
    std::unique_lock<std::mutex> locker(mutex);
    if (!recording || stopping || frame.size() != size || frame.type() != CV_8UC3)
        return false;
    // A frame that finds the queue full is only counted; the total is logged at stop.
    if (queue.size() >= queueCapacity) {
        ++dropped;
        return false;
    }
    // The number fixes the frame's place in the file, whichever encoder takes it.
    queue.enqueue({nextNumber++, frame, clock.nsecsElapsed()});
    frameQueued.notify_one();
    return true;
}

bool VideoRecorder::stop()
{
    if (!isRecording())
        return false;
    // The time recorded ends now; what is still queued belongs to it.
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    {
        std::unique_lock<std::mutex> locker(mutex);
        stopping = true;
        // Every encoder wakes, and each returns only once the queue is empty.
        frameQueued.notify_all();
    }
    for (const std::unique_ptr<QThread> &encoder : encoders)
        encoder->wait();
    encoders.clear();

    int leftOut = 0;
    {
        std::unique_lock<std::mutex> locker(mutex);
        recording = false;
        leftOut = dropped;
    }
    if (leftOut > 0)
        qCDebug(captureLog) << "Recording left out" << leftOut
                            << "frames the encoders could not take.";
    std::lock_guard<std::mutex> locker(writeMutex);
    const int frames = writer.frameCount();
    // For example, 250 frames over 10 s give 25. No frames, or no time elapsed, gives lowestRate.
    const double rate = std::max(lowestRate, seconds > 0.0 ? frames / seconds : lowestRate);
    const bool closed = writer.close(rate);
    // A DiskNearlyFull fault still counts as a completed file; only a failed close or WriteFailed
    // return false.
    return closed && currentFault != Fault::WriteFailed;
}

bool VideoRecorder::isRecording() const
{
    std::unique_lock<std::mutex> locker(mutex);
    return recording;
}

cv::Size VideoRecorder::frameSize() const
{
    return size;
}

VideoRecorder::Fault VideoRecorder::fault() const
{
    return currentFault;
}

QString VideoRecorder::errorString() const
{
    std::lock_guard<std::mutex> locker(writeMutex);
    return writer.errorString();
}

int VideoRecorder::writtenFrames() const
{
    std::lock_guard<std::mutex> locker(writeMutex);
    return writer.frameCount();
}

void VideoRecorder::encodeFrames()
{
    // Each thread has an encoder of its own, so encoding needs no lock.
    JpegEncoder encoder(jpegQuality);
    std::unique_lock<std::mutex> locker(mutex);
    forever {
        while (queue.isEmpty() && !stopping)
            frameQueued.wait(locker);
        if (queue.isEmpty())
            return;
        auto [number, frame, submittedNs] = queue.dequeue();
        locker.unlock();

        const QByteArray jpeg = encoder.encode(frame);
        if (jpeg.isNull())
            qCWarning(captureLog) << "ERROR: Frame could not be encoded:" << encoder.errorString();
        frame.release();

        {
            // Frames are written in their order; a faster encoder waits its turn.
            std::unique_lock<std::mutex> writeLocker(writeMutex);
            while (nextToWrite != number)
                frameWritten.wait(writeLocker);
            if (!jpeg.isNull() && currentFault == Fault::None) {
                // A full disk ends the writing but leaves the file in a state that can be closed.
                if (!writer.hasRoomFor(jpeg.size())) {
                    currentFault = Fault::DiskNearlyFull;
                } else if (!writer.writeFrame(jpeg)) {
                    currentFault = Fault::WriteFailed;
                } else if (number == 0) {
                    // Counted at once, for readers that go by the headers' count.
                    firstFrameNs = submittedNs;
                    // The first frame written is the time base for every later rate.
                    lastRefreshNs = submittedNs;
                    if (!writer.refresh(openingRate))
                        currentFault = Fault::WriteFailed;
                } else if (submittedNs - lastRefreshNs >= qint64(refreshMs) * 1000000) {
                    // The rate so far: the frames between the first and this one.
                    lastRefreshNs = submittedNs;
                    // At least refreshMs has passed since lastRefreshNs, which is never before the
                    // first frame, so seconds is at least 1. For example, 46 frames with this one
                    // at 1.5 s give 45 / 1.5 = 30.
                    const double seconds = double(submittedNs - firstFrameNs) / 1e9;
                    if (!writer.refresh((writer.frameCount() - 1) / seconds))
                        currentFault = Fault::WriteFailed;
                }
            }
            ++nextToWrite;
            frameWritten.notify_all();
        }
        locker.lock();
    }
}
