/*
 * Writes test clips and reads recordings back through OpenCV, with file names encoded the way
 * QFile encodes them. Clips carry their frame number as a grey level, so a reader can check order.
 * Both frame counters read the capture to its end; indexedFrames compares that count with the
 * count from the file's index.
 */
#include "videofiles.h"

#include <QFile>

bool writeClip(const QString &file, int frames, const cv::Size &size)
{
    cv::VideoWriter writer(QFile::encodeName(file).toStdString(), cv::CAP_OPENCV_MJPEG,
                           cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 25.0, size, true);
    if (!writer.isOpened())
        return false;
    for (int i = 0; i < frames; ++i)
        writer.write(cv::Mat(size, CV_8UC3, cv::Scalar::all(10 * i)));
    return true;
}

int greyValue(const cv::Mat &frame)
{
    if (frame.empty())
        return -1;
    // Reads channel 1 of the middle pixel; in a grey frame every channel holds the same value.
    return frame.at<cv::Vec3b>(frame.rows / 2, frame.cols / 2)[1];
}

cv::VideoCapture openVideo(const QString &file, int apiPreference)
{
    return cv::VideoCapture(QFile::encodeName(file).toStdString(), apiPreference);
}

int countFrames(cv::VideoCapture &video, const std::function<void(const cv::Mat &)> &eachFrame)
{
    int frames = 0;
    cv::Mat frame;
    // Reading starts at the capture's current position, so frames already read are not counted.
    while (video.read(frame)) {
        ++frames;
        if (eachFrame)
            eachFrame(frame);
    }
    return frames;
}

int countFrames(const QString &file, int apiPreference)
{
    cv::VideoCapture video = openVideo(file, apiPreference);
    if (!video.isOpened())
        return -1;
    return countFrames(video);
}

int indexedFrames(const QString &file)
{
    cv::VideoCapture video = openVideo(file);
    if (!video.isOpened())
        return -1;
    // The count comes from the file's index, not from decoding; a file with 40 listed frames but
    // only 38 that decode gives -1.
    const int listed = int(video.get(cv::CAP_PROP_FRAME_COUNT));
    return countFrames(video) == listed ? listed : -1;
}
