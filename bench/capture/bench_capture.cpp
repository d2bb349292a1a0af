// The capture engine's per-frame costs at the camera's frame sizes: one
// processing pass (date/time stamp, picture, scaling to a 640x480 live view) against a plain memcpy
// of the same frame's bytes measured in the same run, the MJPEG writer's frames per second with
// both backends, and the recordings' JPEG encoder against OpenCV's.

#include "framequeue.h"
#include "jpegencoder.h"
#include "processingthread.h"
#include "videorecorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <chrono>
#include <cstring>
#include <vector>

namespace {

// A frame with some structure, so that the JPEG encoder has real work.
cv::Mat testFrame(int width, int height)
{
    cv::Mat frame(height, width, CV_8UC3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            frame.at<cv::Vec3b>(y, x)
                = cv::Vec3b(uchar(x * 255 / width), uchar(y * 255 / height), uchar((x + y) % 256));
    }
    cv::Mat noise(height, width, CV_8UC3);
    cv::randn(noise, cv::Scalar::all(0), cv::Scalar::all(3));
    frame += noise;
    for (int i = 0; i < 20; ++i)
        cv::circle(frame, cv::Point(width * i / 20, height / 2), width / 25,
                   cv::Scalar(200, 80 + i * 5, 40), cv::FILLED);
    return frame;
}

// Seconds per copy of the frame's bytes with memcpy, over the given number of copies.
double memcpySeconds(const cv::Mat &frame, int copies)
{
    const size_t bytes = frame.total() * frame.elemSize();
    std::vector<unsigned char> target(bytes);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < copies; ++i) {
        std::memcpy(target.data(), frame.data, bytes);
        benchmark::ClobberMemory();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / copies;
}

// Gives the benchmark one real processing pass, with the stamp on.
class BenchProcessingThread : public ProcessingThread
{
public:
    BenchProcessingThread(FrameQueue *queue, int width, int height)
        : ProcessingThread(queue, width, height)
    {
        ProcessingFlags flags;
        flags.dateTimeOn = true;
        QMetaObject::invokeMethod(this, "updateProcessingFlags", Q_ARG(ProcessingFlags, flags));
        setViewSize(QSize(640, 480));
    }

    void pass(cv::Mat &frame) { processFrame(frame); }
};

void ProcessingPass(benchmark::State &state)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    const cv::Mat frame = testFrame(width, height);
    FrameQueue queue(1);
    BenchProcessingThread thread(&queue, width, height);

    // The frame as it comes off the queue: a copy the pass owns and leaves alone.
    cv::Mat popped = frame.clone();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        thread.pass(popped);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const double passSeconds = elapsed.count() / double(state.iterations());
    const double copySeconds = memcpySeconds(frame, int(std::max<int64_t>(state.iterations(), 50)));
    state.counters["memcpy_ms"] = copySeconds * 1e3;
    state.counters["x_memcpy"] = passSeconds / copySeconds;
}

void FrameMemcpy(benchmark::State &state)
{
    const cv::Mat frame = testFrame(int(state.range(0)), int(state.range(1)));
    const size_t bytes = frame.total() * frame.elemSize();
    std::vector<unsigned char> target(bytes);
    for (auto _ : state) {
        std::memcpy(target.data(), frame.data, bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

template<int Backend>
void MjpegWriter(benchmark::State &state)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    const cv::Mat frame = testFrame(width, height);
    QTemporaryDir folder;
    const std::string file
        = QFile::encodeName(folder.filePath(QStringLiteral("bench.avi"))).toStdString();
    cv::VideoWriter writer(file, Backend, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 15.0,
                           frame.size(), true);
    if (!writer.isOpened()) {
        state.SkipWithError("the writer does not open");
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        writer.write(frame);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    writer.release();
    state.SetItemsProcessed(state.iterations());
    const double writeSeconds = elapsed.count() / double(state.iterations());
    state.counters["fps"] = 1.0 / writeSeconds;
    state.counters["x_memcpy"] = writeSeconds / memcpySeconds(frame, 50);
}

// Frames per second through the recorder (its encoder threads and the AVI
// writer), fed as fast as its queue takes them, until the file is closed.
void Recorder(benchmark::State &state)
{
    const cv::Mat frame = testFrame(int(state.range(0)), int(state.range(1)));
    QTemporaryDir folder;
    VideoRecorder recorder;
    if (!recorder.start(folder.filePath(QStringLiteral("bench.avi")), frame.size(), 30.0)) {
        state.SkipWithError("the recorder does not start");
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        while (!recorder.submit(frame))
            QThread::usleep(200);
    }
    recorder.stop();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.counters["fps"] = recorder.writtenFrames() / elapsed.count();
    state.counters["encoders"] = VideoRecorder::defaultEncoderCount();
}

// One frame encoded by the recordings' encoder, against OpenCV's JPEG encoder
// at the same quality on the same frame in the same run (x_imencode).
void JpegEncode(benchmark::State &state)
{
    const cv::Mat frame = testFrame(int(state.range(0)), int(state.range(1)));
    JpegEncoder encoder(90);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const QByteArray jpeg = encoder.encode(frame);
        if (jpeg.isNull()) {
            state.SkipWithError("the frame does not encode");
            return;
        }
        benchmark::DoNotOptimize(jpeg.constData());
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const double encodeSeconds = elapsed.count() / double(state.iterations());

    const int references = int(std::max<int64_t>(state.iterations(), 10));
    const std::vector<int> quality{cv::IMWRITE_JPEG_QUALITY, 90};
    std::vector<uchar> jpeg;
    const auto referenceStart = std::chrono::steady_clock::now();
    for (int i = 0; i < references; ++i) {
        cv::imencode(".jpg", frame, jpeg, quality);
        benchmark::DoNotOptimize(jpeg.data());
    }
    const std::chrono::duration<double> referenceElapsed
        = std::chrono::steady_clock::now() - referenceStart;
    const double referenceSeconds = referenceElapsed.count() / references;
    state.counters["imencode_ms"] = referenceSeconds * 1e3;
    state.counters["x_imencode"] = encodeSeconds / referenceSeconds;
}

void frameSizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Args({640, 480})->Args({1280, 1024})->Args({2592, 1944});
    benchmark->ArgNames({"w", "h"})->Unit(benchmark::kMillisecond);
}

void writerSizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Args({1280, 1024})->Args({2592, 1944});
    benchmark->ArgNames({"w", "h"})->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
}

} // namespace

BENCHMARK(FrameMemcpy)->Apply(frameSizes);
BENCHMARK(ProcessingPass)->Apply(frameSizes);
BENCHMARK_TEMPLATE(MjpegWriter, cv::CAP_OPENCV_MJPEG)
    ->Name("MjpegWriter/opencv")
    ->Apply(writerSizes);
BENCHMARK_TEMPLATE(MjpegWriter, cv::CAP_FFMPEG)->Name("MjpegWriter/ffmpeg")->Apply(writerSizes);
BENCHMARK(JpegEncode)->Apply(frameSizes);
// What recordings are written with, at every frame size (bench/live.sh reads it).
BENCHMARK(Recorder)->Apply(frameSizes)->UseRealTime()->MinTime(1.0);

int main(int argc, char **argv)
{
    // The processing thread logs through Qt; quiet it while it is measured.
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
