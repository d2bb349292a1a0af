#include "standincameras.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/videoio.hpp>

#include <QDir>

namespace StandInCameras {

namespace {

// The same devicePath and friendlyName in every entry make each look like one camera; only kind
// and source change.
QJsonObject entry(const QString &kind, const QString &source)
{
    return QJsonObject{
        {QStringLiteral("devicePath"), QStringLiteral("\\\\?\\usb#vid_1871&pid_7670#test#video0")},
        {QStringLiteral("friendlyName"), QStringLiteral("Stand-in microscope")},
        {QStringLiteral("sourceKind"), kind},
        {QStringLiteral("source"), source}};
}

} // namespace

QJsonObject sizedPipeline()
{
    // {width} and {height} stay literal in the text rather than arg() slots, for the size asked of
    // the device to be put in.
    return entry(QStringLiteral("pipeline"),
                 QStringLiteral("videotestsrc is-live=true pattern=ball ! "
                                "video/x-raw,format=BGR,width={width},height={height},"
                                "framerate=30/1 ! appsink"));
}

QJsonObject fixedPipeline(int width, int height)
{
    return entry(QStringLiteral("pipeline"),
                 QStringLiteral("videotestsrc is-live=true ! video/x-raw,format=BGR,width=%1,"
                                "height=%2,framerate=30/1 ! appsink")
                     .arg(width)
                     .arg(height));
}

QJsonObject tinyPipeline()
{
    // appsink keeps one buffer and drops older ones, so at 100 fps a slow reader only ever gets
    // the newest frame.
    return entry(QStringLiteral("pipeline"),
                 QStringLiteral("videotestsrc is-live=true ! video/x-raw,format=BGR,width=32,"
                                "height=24,framerate=100/1 ! appsink max-buffers=1 drop=true"));
}

QJsonObject endingPipeline(int frames)
{
    // Not live, and with num-buffers it ends after that many 64x48 frames: endingPipeline(3) gives
    // three, then end of stream.
    return entry(QStringLiteral("pipeline"),
                 QStringLiteral("videotestsrc num-buffers=%1 ! video/x-raw,format=BGR,width=64,"
                                "height=48 ! appsink")
                     .arg(frames));
}

QJsonObject clip(const QString &file, int frameRate)
{
    QJsonObject device = entry(QStringLiteral("file"), file);
    // Added after entry(), so only clip and sequence entries carry a frameRate.
    device[QStringLiteral("frameRate")] = frameRate;
    return device;
}

QJsonObject sequence(const QString &pattern, int frameRate)
{
    QJsonObject device = entry(QStringLiteral("sequence"), pattern);
    device[QStringLiteral("frameRate")] = frameRate;
    return device;
}

bool writeSequence(const QString &folder, int frames, const cv::Size &size)
{
    if (!QDir().mkpath(folder))
        return false;
    for (int i = 0; i < frames; ++i) {
        const QString file
            = QStringLiteral("%1/%2.png").arg(folder).arg(i, 2, 10, QLatin1Char('0'));
        // The fill 10 * i saturates at 255, so every frame from 26 on is 255.
        if (!cv::imwrite(QFile::encodeName(file).toStdString(),
                         cv::Mat(size, CV_8UC3, cv::Scalar::all(10 * i))))
            return false;
    }
    return true;
}

bool writeClip(const QString &file, int frames, const cv::Size &size)
{
    // OpenCV's own MJPEG writer at 25 fps in colour, so no external codec is needed.
    cv::VideoWriter writer(QFile::encodeName(file).toStdString(), cv::CAP_OPENCV_MJPEG,
                           cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 25.0, size, true);
    // False only when the writer cannot be opened; the file is finished when writer goes out of
    // scope at return.
    if (!writer.isOpened())
        return false;
    for (int i = 0; i < frames; ++i)
        writer.write(cv::Mat(size, CV_8UC3, cv::Scalar::all(10 * i)));
    return true;
}

void useTable(const QString &folder, const QList<QJsonObject> &devices)
{
    QJsonArray list;
    for (const QJsonObject &device : devices)
        list.append(device);
    const QString table = folder + QStringLiteral("/devices.json");
    QFile file(table);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("devices"), list}}).toJson());
    // The path goes in the local 8-bit encoding that QFile::encodeName gives.
    qputenv("CAMDESK_DEVICE_TABLE", QFile::encodeName(table));
}

void clearTable()
{
    // Removes only the variable; the table file stays where useTable wrote it.
    qunsetenv("CAMDESK_DEVICE_TABLE");
}

int greyValue(const cv::Mat &frame)
{
    // -1 marks an empty frame, below any real 0..255 value.
    if (frame.empty())
        return -1;
    // Channel 1 of the middle pixel, green in BGR order; the writers fill all three channels
    // alike, so frame 3 was written as 30.
    return frame.at<cv::Vec3b>(frame.rows / 2, frame.cols / 2)[1];
}

} // namespace StandInCameras
