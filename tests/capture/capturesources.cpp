/*
 * Builds device-table entries for test microscopes through DeviceTable::microscope, each a source
 * kind (pipeline, file or sequence) with its source text. The pipeline variants differ in whether
 * they take the size asked of them, how fast they run and whether they end. Clip and sequence
 * entries add a frameRate field to the entry returned. firstFrame reads one frame from a pipeline,
 * and writeSequence writes the numbered PNG files a sequence entry reads.
 */
#include "capturesources.h"

#include "framebufferpool.h"
#include "pipelinereader.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>

#include <opencv2/imgcodecs.hpp>

namespace CaptureSources {

QJsonObject sizedPipeline()
{
    // {width} and {height} are left in the text as literal placeholders rather than arg() slots,
    // so the size can be put in by whoever reads the entry.
    return DeviceTable::microscope(QStringLiteral("pipeline"),
                                   QStringLiteral("videotestsrc is-live=true pattern=ball ! "
                                                  "video/x-raw,format=BGR,width={width},"
                                                  "height={height},framerate=30/1 ! appsink"));
}

QJsonObject fixedPipeline(int width, int height)
{
    return DeviceTable::microscope(
        QStringLiteral("pipeline"),
        QStringLiteral("videotestsrc is-live=true ! video/x-raw,format=BGR,width=%1,"
                       "height=%2,framerate=30/1 ! appsink")
            .arg(width)
            .arg(height));
}

QJsonObject tinyPipeline()
{
    // A 100 fps stream whose appsink keeps at most one buffer and drops older ones, so frames
    // never pile up behind a slow reader.
    return DeviceTable::microscope(
        QStringLiteral("pipeline"),
        QStringLiteral("videotestsrc is-live=true ! video/x-raw,format=BGR,width=32,"
                       "height=24,framerate=100/1 ! appsink max-buffers=1 drop=true"));
}

QJsonObject endingPipeline(int frames)
{
    // Not live, and with num-buffers the source stops: endingPipeline(5) gives five 64x48 frames
    // and then end of stream.
    return DeviceTable::microscope(
        QStringLiteral("pipeline"),
        QStringLiteral("videotestsrc num-buffers=%1 ! video/x-raw,format=BGR,width=64,"
                       "height=48 ! appsink")
            .arg(frames));
}

QString sharedFramePipeline(const QString &caps)
{
    // The tee hands the same buffer to both branches, and fakesink with enable-last-sample keeps a
    // reference to the last one, so the frame appsink delivers is still held by that branch.
    return QStringLiteral("videotestsrc num-buffers=1 pattern=black ! %1 ! tee name=split "
                          "split. ! queue ! appsink split. ! queue ! fakesink "
                          "enable-last-sample=true")
        .arg(caps);
}

cv::Mat firstFrame(PipelineReader &reader, FrameBufferPool &buffers, const QString &description)
{
    cv::Mat frame;
    // read() runs only when open() succeeded; either failure gives the same empty Mat.
    if (!reader.open(description) || !reader.read(frame, buffers))
        return cv::Mat();
    return frame;
}

QJsonObject clip(const QString &file, int frameRate)
{
    QJsonObject device = DeviceTable::microscope(QStringLiteral("file"), file);
    device[QStringLiteral("frameRate")] = frameRate;
    return device;
}

QJsonObject sequence(const QString &pattern, int frameRate)
{
    QJsonObject device = DeviceTable::microscope(QStringLiteral("sequence"), pattern);
    device[QStringLiteral("frameRate")] = frameRate;
    return device;
}

bool writeSequence(const QString &folder, int frames, const cv::Size &size)
{
    if (!QDir().mkpath(folder))
        return false;
    for (int i = 0; i < frames; ++i) {
        // Two-digit zero-padded names, so frame 7 is 07.png and matches a %02d pattern; from frame
        // 100 on the name grows to three digits.
        const QString file
            = QStringLiteral("%1/%2.png").arg(folder).arg(i, 2, 10, QLatin1Char('0'));
        // Frame i is filled with 10 * i in all three channels; the fill saturates at 255, so every
        // frame from 26 on is 255.
        if (!cv::imwrite(QFile::encodeName(file).toStdString(),
                         cv::Mat(size, CV_8UC3, cv::Scalar::all(10 * i))))
            return false;
    }
    return true;
}

} // namespace CaptureSources
