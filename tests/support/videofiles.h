#ifndef VIDEOFILES_H
#define VIDEOFILES_H

#include <QString>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

#include <functional>

// Video files for tests: clips to play or capture from, and recordings read back.

// Writes an MJPG AVI of the given size whose frame i is filled with the grey
// value 10 * i, so that a test can tell the frames apart (see greyValue()).
bool writeClip(const QString &file, int frames, const cv::Size &size);

// The grey value of a clip frame (its middle pixel), -1 for an empty frame.
int greyValue(const cv::Mat &frame);

// Opens file for reading back, its name encoded as the program encodes file names
// for OpenCV. OpenCV's own MJPEG reader reads the AVIs the program writes.
cv::VideoCapture openVideo(const QString &file, int apiPreference = cv::CAP_OPENCV_MJPEG);

// Reads every frame left in video and returns how many there were; eachFrame,
// when given, is shown each one.
int countFrames(cv::VideoCapture &video,
                const std::function<void(const cv::Mat &)> &eachFrame = nullptr);

// How many frames of file decode; -1 when it does not open.
int countFrames(const QString &file, int apiPreference = cv::CAP_OPENCV_MJPEG);

// How many frames the index of file lists, when every one of them decodes (a
// file closed whole); -1 when it does not open or fewer frames decode.
int indexedFrames(const QString &file);

#endif // VIDEOFILES_H
