#include "processingthread.h"

#include "framequeue.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QVector>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One line per processed frame, off unless enabled
// (QT_LOGGING_RULES="camdesk.frames.debug=true"): benchmarks count them.
Q_LOGGING_CATEGORY(frameLog, "camdesk.frames", QtInfoMsg)

// Filter names of the smoothing type, as the classic smoothing call numbers them.
enum SmoothType { BlurNoScale = 0, Blur = 1, Gaussian = 2, Median = 3, Bilateral = 4 };

// Used when a recording starts before any rate has been measured and the
// camera names none.
constexpr double defaultRecordingFps = 15.0;
// Fewer samples than this say too little about the rate.
constexpr int minimumRateSamples = 3;

// Frames are handled as 8-bit blue-green-red; grey and four-channel frames
// are brought to that. Returns false for a frame of any other format.
bool toWorkFormat(cv::Mat &frame)
{
    switch (frame.type()) {
    case CV_8UC3:
        return true;
    case CV_8UC1:
        cv::cvtColor(frame, frame, cv::COLOR_GRAY2BGR);
        return true;
    case CV_8UC4:
        cv::cvtColor(frame, frame, cv::COLOR_BGRA2BGR);
        return true;
    default:
        return false;
    }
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
    , nominalFps(0.0)
{
    // Queued connections carry the records by value.
    qRegisterMetaType<ProcessingFlags>("ProcessingFlags");
    qRegisterMetaType<ProcessingSettings>("ProcessingSettings");
    qRegisterMetaType<TaskData>("TaskData");

    currentRoi = cv::Rect(0, 0, width, height);
    qDebug() << "currentROI=" << width << "," << height;
    originalRoi = currentRoi;
}

// An open recording is closed with its writer, so that its file stays readable.
ProcessingThread::~ProcessingThread() = default;

void ProcessingThread::requestStop()
{
    QMutexLocker locker(&stopMutex);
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
    frameTimer.invalidate();
    forever {
        stopMutex.lock();
        if (stopRequested)
            break;
        stopMutex.unlock();

        processingTime = passInterval();
        cv::Mat frame = frameQueue->pop();
        if (frame.empty()) {
            qDebug() << "ERROR: Processing thread received a NULL image.";
            continue;
        }
        processFrame(frame);
        frame.release();
        msleep(16);
    }
    // Cleared here so that the thread can be started again.
    stopRequested = false;
    stopMutex.unlock();
    qDebug() << "Stopping processing thread...";
}

void ProcessingThread::processFrame(cv::Mat &frame)
{
    if (!toWorkFormat(frame)) {
        qDebug() << "ERROR: Processing thread received a frame of an unknown format.";
        return;
    }

    if (frame.cols != imageWidth || frame.rows != imageHeight) {
        // The recording side reads the size under the member lock.
        QMutexLocker locker(&memberMutex);
        imageWidth = frame.cols;
        imageHeight = frame.rows;
        workImage = cv::Mat(imageHeight, imageWidth, CV_8UC3);
        currentRoi = cv::Rect(0, 0, imageWidth, imageHeight);
        originalRoi = currentRoi;
    }
    frame(currentRoi).copyTo(workImage(currentRoi));

    QMutexLocker locker(&memberMutex);
    if (resetRoiFlag)
        resetRoi();
    else if (setRoiFlag)
        applyRoi();
    else
        applyFilters();

    frameImage = qimageFromIpl(workImage);
    updateFps(processingTime);
    emit newFrame(frameImage);
    qCDebug(frameLog) << "frame processed";

    // A frame of another size than the recording's is not written.
    if (recording && videoWriter && workImage.size() == videoSize)
        videoWriter->write(workImage);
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
        qDebug() << "ERROR: Filter could not be applied:" << error.what();
    }
    if (dateTimeOn) {
        const QByteArray stamp = QDateTime::currentDateTime()
                                     .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                                     .toLocal8Bit();
        cv::putText(roi, stamp.constData(), cv::Point(0, 20), cv::FONT_HERSHEY_SIMPLEX, 0.5,
                    cv::Scalar(0, 0, 255), 1, cv::LINE_8);
    }
}

void ProcessingThread::applyRoi()
{
    setRoiFlag = false;
    // Only the part of the selection inside the frame can be a region.
    const cv::Rect region = selectionRoi & originalRoi;
    if (region.empty()) {
        qDebug() << "ERROR: ROI lies outside the frame.";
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
    QMutexLocker locker(&memberMutex);
    return averageFps;
}

void ProcessingThread::setNominalFrameRate(double rate)
{
    QMutexLocker locker(&memberMutex);
    nominalFps = rate > 0.0 ? rate : 0.0;
}

double ProcessingThread::recordingRate() const
{
    // A writer refuses a rate of 0, so before the first complete block the
    // samples gathered so far, then the camera's nominal rate, then a default
    // stand in for the measured rate. The median, because the first passes
    // after a start often wait on the camera and would drag a mean far down.
    double rate = averageFps;
    if (rate <= 0.0 && fpsSamples.size() >= minimumRateSamples) {
        std::vector<int> samples(fpsSamples.cbegin(), fpsSamples.cend());
        std::sort(samples.begin(), samples.end());
        const std::size_t middle = samples.size() / 2;
        rate = samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2.0;
    }
    if (rate <= 0.0)
        rate = nominalFps;
    if (rate <= 0.0)
        rate = defaultRecordingFps;
    // Whole rates of at least 1, like the measured one.
    return std::max(1.0, std::round(rate));
}

bool ProcessingThread::startVideoRecording(const QString &fileName)
{
    QMutexLocker locker(&memberMutex);
    // A start while recording closes the old file; it is reported as stopped
    // so that the recording is not lost from the video list.
    const bool closedOld = videoWriter != nullptr;
    const QString oldFile = recordingFile;
    videoWriter.reset();
    recording = false;

    // The FFMPEG backend: about twice as fast at MJPEG as OpenCV's own writer
    // (bench/capture), and its AVIs read back with every backend. The write
    // runs under the member lock, so its speed holds up the GUI thread too.
    const cv::Size size(imageWidth, imageHeight);
    auto writer = std::make_unique<cv::VideoWriter>();
    if (size.width > 0 && size.height > 0) {
        try {
            writer->open(QFile::encodeName(fileName).toStdString(), cv::CAP_FFMPEG,
                         cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), recordingRate(), size, true);
        } catch (const cv::Exception &error) {
            qDebug() << "ERROR:" << error.what();
        }
    }
    const bool opened = writer->isOpened();
    if (opened) {
        videoWriter = std::move(writer);
        videoSize = size;
        recordingFile = fileName;
        recording = true;
    }
    locker.unlock();

    if (closedOld)
        emit captureStatus(oldFile, 0);
    if (!opened) {
        // No status for a file that was never opened: the window would list it.
        qDebug() << "ERROR: Video file could not be opened:" << fileName;
        return false;
    }
    emit captureStatus(fileName, 1);
    return true;
}

void ProcessingThread::stopVideoRecording()
{
    QMutexLocker locker(&memberMutex);
    const bool wasRecording = videoWriter != nullptr;
    recording = false;
    videoWriter.reset();
    const QString file = recordingFile;
    locker.unlock();
    // Only a file that was really recorded is reported, since the window adds
    // every reported stop to its video list.
    if (wasRecording)
        emit captureStatus(file, 0);
}

void ProcessingThread::updateProcessingFlags(ProcessingFlags flags)
{
    QMutexLocker locker(&memberMutex);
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
    QMutexLocker locker(&memberMutex);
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
    QMutexLocker locker(&memberMutex);
    setRoiFlag = taskData.setRoiFlag;
    resetRoiFlag = taskData.resetRoiFlag;
    const QRect &box = taskData.selectionBox;
    selectionRoi = cv::Rect(box.left(), box.top(), box.right() - box.left() + 1,
                            box.bottom() - box.top() + 1);
}
