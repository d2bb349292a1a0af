#ifndef STANDINCAMERAS_H
#define STANDINCAMERAS_H

#include <QJsonObject>
#include <QString>

#include <opencv2/core.hpp>

// Stand-in cameras for the engine's tests: device-table entries for a
// videotestsrc pipeline and for a short clip, and the table file itself,
// which the device layer reads through CAMDESK_DEVICE_TABLE.
namespace StandInCameras {

// A pipeline that takes the frame size asked of it.
QJsonObject sizedPipeline();
// A pipeline of a fixed size.
QJsonObject fixedPipeline(int width, int height);
// A fast pipeline of tiny frames, for many start-stop cycles.
QJsonObject tinyPipeline();
// A pipeline that ends after the given number of frames.
QJsonObject endingPipeline(int frames);
// A clip file, paced at frameRate.
QJsonObject clip(const QString &file, int frameRate);
// An image sequence (an OpenCV pattern such as "seq/%02d.png"), paced at frameRate.
QJsonObject sequence(const QString &pattern, int frameRate);
// Writes frames 0 .. frames-1 of an image sequence, filled like a clip's.
bool writeSequence(const QString &folder, int frames, const cv::Size &size);
// Writes an MJPG AVI of the given size whose frame i is filled with the grey
// value 10 * i, so that a test can tell the frames apart.
bool writeClip(const QString &file, int frames, const cv::Size &size);
// Writes the table into folder and points the device layer at it.
void useTable(const QString &folder, const QList<QJsonObject> &devices);
void clearTable();

// The grey value of a clip frame (its middle pixel), -1 for an empty frame.
int greyValue(const cv::Mat &frame);

} // namespace StandInCameras

#endif // STANDINCAMERAS_H
