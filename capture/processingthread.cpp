#include "processingthread.h"

#include "capturelog.h"
#include "framememory.h"
#include "framequeue.h"
#include "sampleframe.h"
#include "videorecorder.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QVector>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One line per processed frame, off unless enabled
// (QT_LOGGING_RULES="camdesk.frames.debug=true"): benchmarks count them.
Q_LOGGING_CATEGORY(frameLog, "camdesk.frames", QtInfoMsg)

// Filter names of the smoothing type, as the classic smoothing call numbers them.
enum SmoothType { BlurNoScale = 0, Blur = 1, Gaussian = 2, Median = 3, Bilateral = 4 };

constexpr int passMs = 16;

// Frames are handled as 8-bit blue-green-red; grey and four-channel frames
// are brought to that, in a buffer of buffers. Returns false for a frame of
// any other format.
bool toWorkFormat(cv::Mat &frame, FrameBufferPool &buffers)
{
    int conversion = 0;
    switch (frame.type()) {
    case CV_8UC3:
        buffers.ageFreeBuffers();
        return true;
    case CV_8UC1:
        conversion = cv::COLOR_GRAY2BGR;
        break;
    case CV_8UC4:
        conversion = cv::COLOR_BGRA2BGR;
        break;
    default:
        return false;
    }
    cv::Mat converted = buffers.take();
    cv::cvtColor(frame, converted, conversion);
    buffers.keep(converted);
    frame = converted;
    return true;
}

// A picture over a frame's pixels that keeps the frame alive. Read-only to
// Qt: anything that would change it works on a copy of its own.
QImage sharedPicture(const cv::Mat &frame, QImage::Format format)
{
    auto *owner = new cv::Mat(frame);
    return QImage(
        static_cast<const uchar *>(owner->data), owner->cols, owner->rows, int(owner->step), format,
        [](void *pixels) { delete static_cast<cv::Mat *>(pixels); }, owner);
}

QVector<QRgb> greyTable()
{
    QVector<QRgb> table(256);
    for (int i = 0; i < 256; ++i)
        table[i] = qRgb(i, i, i);
    return table;
}

} // namespace

QImage qimageFromIpl(const cv::Mat &image)
{
    if (image.type() == CV_8UC1) {
        static const QVector<QRgb> table = greyTable();
        QImage picture(image.data, image.cols, image.rows, static_cast<int>(image.step),
                       QImage::Format_Indexed8);
        picture.setColorTable(table);
        return picture;
    }
    if (image.type() == CV_8UC3) {
        // Converting straight into a picture of our own is much faster than
        // wrapping the frame and swapping its channels afterwards.
        QImage picture(image.cols, image.rows, QImage::Format_RGB888);
        cv::Mat target(image.rows, image.cols, CV_8UC3, picture.bits(),
                       static_cast<size_t>(picture.bytesPerLine()));
        cv::cvtColor(image, target, cv::COLOR_BGR2RGB);
        return picture;
    }
    qDebug() << "ERROR: IplImage could not be converted to QImage.";
    return QImage();
}

ProcessingThread::ProcessingThread(FrameQueue *frameQueue, int width, int height)
    : frameQueue(frameQueue)
    , stopRequested(false)
    , imageWidth(width)
    , imageHeight(height)
    , workImage(std::max(height, 0), std::max(width, 0), CV_8UC3)
    , processingTime(0)
    , sampleCount(0)
    , sampleSum(0)
    , averageFps(0)
    , reservedFlag0(false)
    , smoothOn(false)
    , dilateOn(false)
    , erodeOn(false)
    , flipOn(false)
    , reservedFlag5(false)
    , dateTimeOn(false)
    , smoothType(Gaussian)
    , smoothParam1(3)
    , smoothParam2(0)
    , smoothParam3(0.0)
    , smoothParam4(0.0)
    , dilateIterations(1)
    , erodeIterations(1)
    , flipCode(0)
    , cannyThreshold1(10.0)
    , cannyThreshold2(100.0)
    , cannyApertureSize(3)
    , setRoiFlag(false)
    , resetRoiFlag(false)
    , recordingFile(QStringLiteral(""))
    , recording(false)
{
    // One pass a frame, each short: OpenCV's worker threads would only add
    // the CPU they spend waking up and spinning for the next one.
    static const bool sequentialOpenCv = (cv::setNumThreads(1), true);
    Q_UNUSED(sequentialOpenCv)

    // Queued connections carry the records by value.
    qRegisterMetaType<ProcessingFlags>("ProcessingFlags");
    qRegisterMetaType<ProcessingSettings>("ProcessingSettings");
    qRegisterMetaType<TaskData>("TaskData");

    currentRoi = cv::Rect(0, 0, width, height);
    qDebug() << "currentROI=" << width << "," << height;
    originalRoi = currentRoi;
}

// An open recording is closed with its recorder, so that its file stays
// readable. The lock orders the last run before the members go.
ProcessingThread::~ProcessingThread()
{
    const std::lock_guard<std::mutex> finished(runMutex);
}

bool ProcessingThread::wait(unsigned long time)
{
    if (!QThread::wait(time))
        return false;
    const std::lock_guard<std::mutex> finished(runMutex);
    return true;
}

void ProcessingThread::requestStop()
{
    std::lock_guard<std::mutex> locker(stopMutex);
    stopRequested = true;
}

int ProcessingThread::passInterval()
{
    if (!frameTimer.isValid()) {
        frameTimer.start();
        return 0;
    }
    return static_cast<int>(frameTimer.restart());
}

void ProcessingThread::run()
{
    const std::lock_guard<std::mutex> running(runMutex);
    frameTimer.invalidate();
    forever {
        stopMutex.lock();
        if (stopRequested)
            break;
        stopMutex.unlock();

        processingTime = passInterval();
        QElapsedTimer pass;
        pass.start();
        cv::Mat frame = frameQueue->pop();
        if (frame.empty()) {
            // A camera that stops delivering sends a run of them: said once.
            if (!lastFrameWasNull)
                qDebug() << "ERROR: Processing thread received a NULL image.";
            lastFrameWasNull = true;
            continue;
        }
        lastFrameWasNull = false;
        processFrame(frame);
        frame.release();
        // The pause counts from the start of the pass, so that the wait for
        // the frame and the work on it do not add to it.
        const qint64 left = passMs - pass.elapsed();
        if (left > 0)
            msleep(static_cast<unsigned long>(left));
    }
    // Cleared here so that the thread can be started again.
    stopRequested = false;
    stopMutex.unlock();
    qDebug() << "Stopping processing thread...";
}

void ProcessingThread::processFrame(cv::Mat &frame)
{
    if (!toWorkFormat(frame, convertedFrames)) {
        qCWarning(captureLog) << "ERROR: Processing thread received a frame of an unknown format.";
        return;
    }

    if (frame.cols != imageWidth || frame.rows != imageHeight) {
        // The recording side reads the size under the member lock.
        std::unique_lock<std::mutex> locker(memberMutex);
        imageWidth = frame.cols;
        imageHeight = frame.rows;
        workImage = cv::Mat(imageHeight, imageWidth, CV_8UC3);
        workImageIsFrame = false;
        currentRoi = cv::Rect(0, 0, imageWidth, imageHeight);
        originalRoi = currentRoi;
    }
    if (currentRoi == originalRoi) {
        // The popped frame is ours alone: it becomes the work image.
        workImage = frame;
        workImageIsFrame = true;
    } else {
        // Outside the region the work image keeps what it had: it must be a
        // buffer of our own, not a frame already handed out.
        if (workImageIsFrame)
            workImage = workImage.clone();
        workImageIsFrame = false;
        frame(currentRoi).copyTo(workImage(currentRoi));
    }

    std::unique_lock<std::mutex> locker(memberMutex);
    // A camera's own buffer that GStreamer may still read elsewhere is drawn
    // on in a copy.
    if (workImageIsFrame && passWrites() && !SampleFrame::mayWrite(workImage))
        workImage = frameCopies.copyOf(workImage);
    else
        frameCopies.ageFreeBuffers();
    if (resetRoiFlag)
        resetRoi();
    else if (setRoiFlag)
        applyRoi();
    else
        applyFilters();

    // What is handed out is never changed again: the work image itself when
    // it is this pass's frame, otherwise a copy of it.
    const cv::Mat picture = workImageIsFrame ? workImage : workImage.clone();
    updateFps(processingTime);
    // A frame of another size than the recording's is not written.
    std::unique_ptr<VideoRecorder> ended;
    QString endedFile;
    if (recording && recorder) {
        recorder->submit(picture);
        // A disk that fills up ends the recording while it can still be closed.
        if (recorder->fault() != VideoRecorder::Fault::None) {
            ended = std::move(recorder);
            endedFile = recordingFile;
            recording = false;
        }
    }
    const QSize area = viewSize;
    locker.unlock();
    if (ended)
        endRecording(std::move(ended), endedFile);

    FrameMailbox::Frame shown{sharedPicture(picture, QImage::Format_BGR888),
                              area.isEmpty() ? QImage() : scaledPicture(picture, area)};
    const bool notify = mailbox.post(std::move(shown));
    ++processed;
    if (notify)
        emit frameReady();
    qCDebug(frameLog) << "frame processed";
    // The frame is not held beyond its pass, so that a camera's buffer goes
    // back as soon as the window lets go of it. Only a region set in this
    // pass needs the frame, as the ground of the passes after it.
    if (workImageIsFrame && currentRoi == originalRoi)
        workImage.release();
}

bool ProcessingThread::passWrites() const
{
    if (resetRoiFlag)
        return false;
    return setRoiFlag || smoothOn || dilateOn || erodeOn || flipOn || dateTimeOn;
}

QImage ProcessingThread::scaledPicture(const cv::Mat &picture, const QSize &area)
{
    const QSize fitted = QSize(picture.cols, picture.rows).scaled(area, Qt::KeepAspectRatio);
    if (fitted.isEmpty())
        return QImage();
    // The live view draws 32-bit pictures as they are; blue-green-red-alpha
    // bytes are its RGB32 layout.
    const cv::Size size(fitted.width(), fitted.height());
    cv::Mat target = scaledPictures.take();
    target.create(size, CV_8UC4);
    scaledPictures.keep(target);
    const QImage scaled = sharedPicture(target, QImage::Format_RGB32);
    viewScaler.scale(picture, target);
    return scaled;
}

void ProcessingThread::applyFilters()
{
    cv::Mat roi = workImage(currentRoi);
    try {
        if (smoothOn) {
            const cv::Size size(smoothParam1, smoothParam2 > 0 ? smoothParam2 : smoothParam1);
            switch (smoothType) {
            case BlurNoScale:
                cv::boxFilter(roi, roi, -1, size, cv::Point(-1, -1), false);
                break;
            case Blur:
                cv::blur(roi, roi, size);
                break;
            case Gaussian:
                cv::GaussianBlur(roi, roi, size, smoothParam3, smoothParam4);
                break;
            case Median:
                cv::medianBlur(roi, roi, smoothParam1);
                break;
            case Bilateral: {
                cv::Mat smoothed;
                cv::bilateralFilter(roi, smoothed, smoothParam1, smoothParam3, smoothParam4);
                smoothed.copyTo(roi);
                break;
            }
            default:
                break;
            }
        }
        if (dilateOn)
            cv::dilate(roi, roi, cv::Mat(), cv::Point(-1, -1), dilateIterations);
        if (erodeOn)
            cv::erode(roi, roi, cv::Mat(), cv::Point(-1, -1), erodeIterations);
        if (flipOn) {
            cv::Mat flipped;
            cv::flip(roi, flipped, flipCode);
            flipped.copyTo(roi);
        }
    } catch (const cv::Exception &error) {
        // Settings that a filter refuses (an even kernel size, say) leave the
        // frame unfiltered rather than ending the thread.
        qCWarning(captureLog) << "ERROR: Filter could not be applied:" << error.what();
    }
    if (dateTimeOn) {
        cv::putText(roi, stampText().constData(), cv::Point(0, 20), cv::FONT_HERSHEY_SIMPLEX, 0.5,
                    cv::Scalar(0, 0, 255), 1, cv::LINE_8);
    }
}

// The local time costs a look at the time zone's file each time it is read;
// the text changes only with the second, and so is made once a second.
const QByteArray &ProcessingThread::stampText()
{
    const qint64 second = QDateTime::currentSecsSinceEpoch();
    if (second != stampSecond) {
        stampSecond = second;

        stamp = QDateTime::fromSecsSinceEpoch(second)
                    .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                    .toLocal8Bit();
    }
    return stamp;
}

void ProcessingThread::applyRoi()
{
    setRoiFlag = false;
    // Only the part of the selection inside the frame can be a region.
    const cv::Rect region = selectionRoi & originalRoi;
    if (region.empty()) {
        qCWarning(captureLog) << "ERROR: ROI lies outside the frame.";
        return;
    }
    workImage(currentRoi).setTo(cv::Scalar(127, 0, 0));
    currentRoi = region;
    qDebug() << "ROI successfully SET.";
}

void ProcessingThread::resetRoi()
{
    currentRoi = originalRoi;
    qDebug() << "ROI successfully RESET.";
    resetRoiFlag = false;
}

void ProcessingThread::updateFps(int timeMs)
{
    if (timeMs > 0) {
        fpsSamples.enqueue(1000 / timeMs);
        ++sampleCount;
    }
    if (sampleCount == 16) {
        sampleSum = 0;
        while (!fpsSamples.isEmpty())
            sampleSum += fpsSamples.dequeue();
        averageFps = sampleSum / 16;
        sampleSum = 0;
        sampleCount = 0;
    }
}

int ProcessingThread::frameRate()
{
    std::unique_lock<std::mutex> locker(memberMutex);
    return averageFps;
}

FrameMailbox::Frame ProcessingThread::takeFrame()
{
    return mailbox.take();
}

qint64 ProcessingThread::processedFrames() const
{
    return processed;
}

void ProcessingThread::setNominalFrameRate(double framesPerSecond)
{
    std::unique_lock<std::mutex> locker(memberMutex);
    nominalRate = framesPerSecond;
}

void ProcessingThread::setViewSize(const QSize &size)
{
    std::unique_lock<std::mutex> locker(memberMutex);
    viewSize = size;
}

bool ProcessingThread::startVideoRecording(const QString &fileName, QString *error)
{
    // A start while recording closes the old file first; it is reported as
    // stopped, before the new start, so that it is not lost from the video list.
    stopVideoRecording();

    std::unique_lock<std::mutex> locker(memberMutex);
    // The encoders run on threads of their own and take the frames from a
    // bounded queue, so that neither the live view nor the window waits on
    // them.
    auto newRecorder = std::make_unique<VideoRecorder>();
    if (!newRecorder->start(fileName, cv::Size(imageWidth, imageHeight), nominalRate, error)) {
        locker.unlock();
        // No status for a file that was never opened: the window would list it.
        qCWarning(captureLog) << "ERROR: Video file could not be opened:" << fileName;
        return false;
    }
    recorder = std::move(newRecorder);
    recordingFile = fileName;
    recording = true;
    // Reported under the lock that a stop takes the recorder with, so that no
    // stop of this recording (a full disk, on the processing thread) can be
    // reported before its start.
    emit captureStatus(fileName, 1);
    return true;
}

void ProcessingThread::stopVideoRecording()
{
    std::unique_lock<std::mutex> locker(memberMutex);
    std::unique_ptr<VideoRecorder> stopped = std::move(recorder);
    recording = false;
    const QString file = recordingFile;
    locker.unlock();
    // The queued frames are written first, with the member lock free, so that
    // the live view goes on.
    if (stopped)
        endRecording(std::move(stopped), file);
}

void ProcessingThread::endRecording(std::unique_ptr<VideoRecorder> stopped, const QString &file)
{
    const VideoRecorder::Fault fault = stopped->fault();
    const bool completed = stopped->stop();
    if (!completed)
        qCWarning(captureLog) << "ERROR: Video file could not be completed:" << file;
    // Only a file that was really recorded is reported, since the window adds
    // every reported stop to its video list.
    emit captureStatus(file, 0);
    const QString name = QDir::toNativeSeparators(file);
    if (fault == VideoRecorder::Fault::DiskNearlyFull)
        emit recordingFault(tr("The recording %1 was stopped: its disk is nearly full.").arg(name));
    else if (fault == VideoRecorder::Fault::WriteFailed || !completed)
        emit recordingFault(tr("The recording %1 was stopped: the file could not be written (%2).")
                                .arg(name, stopped->errorString()));
    // The encoders' heaps kept what they freed, for frames that no longer come.
    stopped.reset();
    FrameMemory::giveBackFreeMemory();
}

void ProcessingThread::updateProcessingFlags(ProcessingFlags flags)
{
    std::unique_lock<std::mutex> locker(memberMutex);
    reservedFlag0 = flags.reservedFlag0;
    smoothOn = flags.smoothOn;
    dilateOn = flags.dilateOn;
    erodeOn = flags.erodeOn;
    flipOn = flags.flipOn;
    reservedFlag5 = flags.reservedFlag5;
    dateTimeOn = flags.dateTimeOn;
}

void ProcessingThread::updateProcessingSettings(ProcessingSettings settings)
{
    std::unique_lock<std::mutex> locker(memberMutex);
    smoothType = settings.smoothType;
    smoothParam1 = settings.smoothParam1;
    smoothParam2 = settings.smoothParam2;
    smoothParam3 = settings.smoothParam3;
    smoothParam4 = settings.smoothParam4;
    dilateIterations = settings.dilateIterations;
    erodeIterations = settings.erodeIterations;
    flipCode = settings.flipCode;
    cannyThreshold1 = settings.cannyThreshold1;
    cannyThreshold2 = settings.cannyThreshold2;
    cannyApertureSize = settings.cannyApertureSize;
}

void ProcessingThread::updateTaskData(TaskData taskData)
{
    std::unique_lock<std::mutex> locker(memberMutex);
    setRoiFlag = taskData.setRoiFlag;
    resetRoiFlag = taskData.resetRoiFlag;
    const QRect &box = taskData.selectionBox;
    selectionRoi = cv::Rect(box.left(), box.top(), box.right() - box.left() + 1,
                            box.bottom() - box.top() + 1);
}
