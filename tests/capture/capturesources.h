#ifndef CAPTURESOURCES_H
#define CAPTURESOURCES_H

#include <QJsonObject>
#include <QString>

#include <opencv2/core.hpp>

class FrameBufferPool;
class PipelineReader;

// Device-table entries of stand-in microscopes for the engine's tests (see
// DeviceTable): test-picture pipelines, a clip and an image sequence.
namespace CaptureSources {

// A pipeline that takes the frame size asked of it.
QJsonObject sizedPipeline();
// A pipeline of a fixed size.
QJsonObject fixedPipeline(int width, int height);
// A fast pipeline of tiny frames, for many start-stop cycles.
QJsonObject tinyPipeline();
// A pipeline that ends after the given number of frames.
QJsonObject endingPipeline(int frames);
// A pipeline description whose one black frame also goes to a second branch,
// whose sink keeps it: GStreamer holds the frame elsewhere too.
QString sharedFramePipeline(const QString &caps);
// Opens reader on a pipeline description and reads its first frame as the
// capture thread does; an empty frame when either fails.
cv::Mat firstFrame(PipelineReader &reader, FrameBufferPool &buffers, const QString &description);
// A clip file (see writeClip()), paced at frameRate.
QJsonObject clip(const QString &file, int frameRate);
// An image sequence (an OpenCV pattern such as "seq/%02d.png"), paced at frameRate.
QJsonObject sequence(const QString &pattern, int frameRate);
// Writes frames 0 .. frames-1 of an image sequence, filled like a clip's.
bool writeSequence(const QString &folder, int frames, const cv::Size &size);

} // namespace CaptureSources

#endif // CAPTURESOURCES_H
