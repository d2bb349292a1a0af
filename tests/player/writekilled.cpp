// Records colour frames through the program's own recorder at 25 frames per
// second and is then killed while the recording is open, like a program
// killed while recording: the file ends without its index, with the headers
// of its last refresh.
// Usage: writekilled <file.avi> <frames>
#include "videorecorder.h"

#include <QString>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    constexpr double rate = 25.0;
    const cv::Size size(320, 240);
    VideoRecorder recorder;
    if (!recorder.start(QString::fromLocal8Bit(argv[1]), size, rate))
        return 1;
    const int frames = std::atoi(argv[2]);
    const auto period = std::chrono::duration<double>(1.0 / rate);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        std::this_thread::sleep_until(
            start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(i * period));
        cv::Mat frame(size, CV_8UC3, cv::Scalar((i * 7) % 256, 128, 255 - (i * 5) % 256));
        cv::putText(frame, std::to_string(i), cv::Point(40, 140), cv::FONT_HERSHEY_SIMPLEX, 3,
                    cv::Scalar(255, 255, 255), 5);
        recorder.submit(frame);
    }
    std::raise(SIGKILL);
    return 0;
}
