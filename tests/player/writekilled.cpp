// Records colour frames as the capture engine's writer does (FFMPEG, MJPG,
// AVI) and is then killed before the writer is released, like a program
// killed while recording: the file ends without its index and its header
// keeps the counts of an empty video.
// Usage: writekilled <file.avi> <frames>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <csignal>
#include <cstdlib>
#include <string>

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    const cv::Size size(320, 240);
    cv::VideoWriter writer(argv[1], cv::CAP_FFMPEG, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'),
                           25.0, size, true);
    if (!writer.isOpened())
        return 1;
    const int frames = std::atoi(argv[2]);
    for (int i = 0; i < frames; ++i) {
        cv::Mat frame(size, CV_8UC3, cv::Scalar((i * 7) % 256, 128, 255 - (i * 5) % 256));
        cv::putText(frame, std::to_string(i), cv::Point(40, 140), cv::FONT_HERSHEY_SIMPLEX, 3,
                    cv::Scalar(255, 255, 255), 5);
        writer.write(frame);
    }
    std::raise(SIGKILL);
    return 0;
}
