// Runs the real main window on a stand-in camera (the device table that
// bench/live.sh writes) and measures it the way a user runs it: first the live
// view alone, then a recording, each for a given number of seconds. It prints
// one "key value" line per figure; bench/live.sh turns them into ratios.
//
//   bench_live WIDTH HEIGHT SECONDS [REFERENCE_PID]
//
// CPU times come from /proc: the whole process, the stand-in camera's own
// GStreamer source thread (its frames cost a real camera nothing), and the
// reference process, sampled over the same interval.

#include "camdeskresources.h"
#include "globelsettings.h"
#include "mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <opencv2/videoio.hpp>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

std::atomic<long> processedFrames{0};
QtMessageHandler previousHandler = nullptr;

// The processing thread reports each processed frame in this category.
void countFrames(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && std::strcmp(context.category, "camdesk.frames") == 0) {
        ++processedFrames;
        return;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

double ticksToSeconds(long long ticks)
{
    return double(ticks) / double(sysconf(_SC_CLK_TCK));
}

// utime + stime of a /proc stat file, in seconds; the fields after the
// command name, which may itself hold blanks, are counted from its ')'.
double statCpuSeconds(const QString &statFile)
{
    QFile file(statFile);
    if (!file.open(QIODevice::ReadOnly))
        return 0.0;
    const QByteArray line = file.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0.0;
    return ticksToSeconds(fields.at(11).toLongLong() + fields.at(12).toLongLong());
}

// CPU of this process's threads whose name starts with prefix.
double threadCpuSeconds(const QString &prefix)
{
    double seconds = 0.0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith(prefix.toLatin1()))
            seconds += statCpuSeconds(tasks.filePath(task + QStringLiteral("/stat")));
    }
    return seconds;
}

// A figure of /proc/self/status in megabytes: "VmRSS:" all resident memory,
// "RssFile:" the pages of mapped files (the libraries' code and data).
double residentMegabytes(const QByteArray &field = QByteArrayLiteral("VmRSS:"))
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0.0;
}

// Median seconds of one memcpy of a frame's bytes.
double memcpySeconds(int width, int height)
{
    const size_t bytes = size_t(width) * size_t(height) * 3;
    std::vector<unsigned char> source(bytes, 7);
    std::vector<unsigned char> target(bytes);
    std::vector<double> times;
    for (int i = 0; i < 31; ++i) {
        QElapsedTimer clock;
        clock.start();
        std::memcpy(target.data(), source.data(), bytes);
        times.push_back(double(clock.nsecsElapsed()) / 1e9);
        if (target[bytes / 2] != 7)
            std::abort();
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Runs the event loop, idle as the program would be, for the given time.
void waitFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Sample
{
    double processCpu = 0.0;
    double cameraCpu = 0.0;
    // The stages of the program: its threads by name, the window's is the main one.
    double captureCpu = 0.0;
    double processingCpu = 0.0;
    double windowCpu = 0.0;
    double referenceCpu = 0.0;
    double recordingReferenceCpu = 0.0;
    long frames = 0;
    qint64 nanoseconds = 0;
};

class Meter
{
public:
    Meter(qint64 referencePid, qint64 recordingReferencePid)
        : referenceStat(statFile(referencePid))
        , recordingReferenceStat(statFile(recordingReferencePid))
    {
        clock.start();
    }

    Sample sample() const
    {
        Sample now;
        now.processCpu = statCpuSeconds(QStringLiteral("/proc/self/stat"));
        now.cameraCpu = threadCpuSeconds(QStringLiteral("videotestsrc"));
        now.captureCpu = threadCpuSeconds(QStringLiteral("CaptureThread"));
        now.processingCpu = threadCpuSeconds(QStringLiteral("ProcessingThrea"));
        now.windowCpu = statCpuSeconds(QStringLiteral("/proc/self/task/%1/stat").arg(getpid()));
        if (!referenceStat.isEmpty())
            now.referenceCpu = statCpuSeconds(referenceStat);
        if (!recordingReferenceStat.isEmpty())
            now.recordingReferenceCpu = statCpuSeconds(recordingReferenceStat);
        now.frames = processedFrames;
        now.nanoseconds = clock.nsecsElapsed();
        return now;
    }

    // Runs the event loop for the given time, noting the resident memory.
    void run(int seconds)
    {
        QElapsedTimer phase;
        phase.start();
        while (phase.elapsed() < seconds * 1000) {
            waitFor(500);
            const double resident = residentMegabytes();
            residentSum += resident;
            residentMax = std::max(residentMax, resident);
            ++residentSamples;
        }
    }

    double residentMean() const { return residentSamples ? residentSum / residentSamples : 0.0; }

    double residentMax = 0.0;

private:
    static QString statFile(qint64 pid)
    {
        return pid > 0 ? QStringLiteral("/proc/%1/stat").arg(pid) : QString();
    }

    QString referenceStat;
    QString recordingReferenceStat;
    QElapsedTimer clock;
    double residentSum = 0.0;
    int residentSamples = 0;
};

void report(const char *key, double value)
{
    std::printf("%s %.4f\n", key, value);
}

void reportPhase(const char *phase, const Sample &start, const Sample &end)
{
    const double wall = double(end.nanoseconds - start.nanoseconds) / 1e9;
    const long frames = end.frames - start.frames;
    std::printf("%s_wall_s %.4f\n", phase, wall);
    std::printf("%s_frames %ld\n", phase, frames);
    std::printf("%s_cpu_s %.4f\n", phase, end.processCpu - start.processCpu);
    std::printf("%s_camera_cpu_s %.4f\n", phase, end.cameraCpu - start.cameraCpu);
    std::printf("%s_capture_cpu_s %.4f\n", phase, end.captureCpu - start.captureCpu);
    std::printf("%s_processing_cpu_s %.4f\n", phase, end.processingCpu - start.processingCpu);
    std::printf("%s_window_cpu_s %.4f\n", phase, end.windowCpu - start.windowCpu);
    std::printf("%s_reference_cpu_s %.4f\n", phase, end.referenceCpu - start.referenceCpu);
    std::printf("%s_recording_reference_cpu_s %.4f\n", phase,
                end.recordingReferenceCpu - start.recordingReferenceCpu);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT SECONDS [REFERENCE_PID [RECORDING_PID]]\n",
                     argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    const int seconds = std::atoi(argv[3]);
    const qint64 referencePid = argc > 4 ? std::atoll(argv[4]) : 0;
    const qint64 recordingReferencePid = argc > 5 ? std::atoll(argv[5]) : 0;

    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\ncamdesk.frames.debug=true"));
    previousHandler = qInstallMessageHandler(countFrames);

    MainWindow::prepareWindowSystem();
    QApplication app(argc, argv);
    camdeskInitResources();
    QCoreApplication::setOrganizationName(QStringLiteral("Tarquel"));
    QCoreApplication::setApplicationName(QStringLiteral("Halvenor"));

    QTemporaryDir folder;
    GlobelSettings *settings = GlobelSettings::instance();
    settings->photoDirectory = folder.filePath(QStringLiteral("photos"));
    settings->videoDirectory = folder.filePath(QStringLiteral("videos"));
    QDir().mkpath(settings->photoDirectory);
    QDir().mkpath(settings->videoDirectory);
    settings->videoSize = QSize(width, height);
    settings->showDateTimeString = true;

    Meter meter(referencePid, recordingReferencePid);
    MainWindow window;
    window.show();

    // Frames must flow before anything is measured; then let it settle.
    QElapsedTimer startUp;
    startUp.start();
    while (processedFrames < 30 && startUp.elapsed() < 30000)
        waitFor(100);
    if (processedFrames < 30) {
        std::fprintf(stderr, "no live frames\n");
        return 1;
    }
    waitFor(3000);

    const Sample liveStart = meter.sample();
    meter.run(seconds);
    const Sample liveEnd = meter.sample();
    reportPhase("live", liveStart, liveEnd);
    report("resident_mean_mb", meter.residentMean());
    report("resident_max_mb", meter.residentMax);
    report("resident_file_mb", residentMegabytes(QByteArrayLiteral("RssFile:")));

    QAction *video = window.findChild<QAction *>(QStringLiteral("actionVideo"));
    QElapsedTimer recordingClock;
    const Sample recordStart = meter.sample();
    recordingClock.start();
    video->setChecked(true);
    meter.run(seconds);
    video->setChecked(false);
    const double recordedSeconds = double(recordingClock.nsecsElapsed()) / 1e9;
    const Sample recordEnd = meter.sample();
    reportPhase("recording", recordStart, recordEnd);
    report("recorded_wall_s", recordedSeconds);
    waitFor(500);

    const QStringList videos
        = QDir(settings->videoDirectory).entryList({QStringLiteral("*.avi")}, QDir::Files);
    if (videos.isEmpty()) {
        std::fprintf(stderr, "no recording\n");
        return 1;
    }
    const QString file = QDir(settings->videoDirectory).filePath(videos.first());
    cv::VideoCapture avi(QFile::encodeName(file).toStdString(), cv::CAP_FFMPEG);
    const double aviFrames = avi.get(cv::CAP_PROP_FRAME_COUNT);
    const double aviRate = avi.get(cv::CAP_PROP_FPS);
    report("avi_frames", aviFrames);
    report("avi_rate", aviRate);
    report("avi_playing_s", aviRate > 0 ? aviFrames / aviRate : 0.0);
    // Last, so that its two frame-sized buffers, which the allocator may keep,
    // are not counted in the program's resident memory.
    report("memcpy_ms", memcpySeconds(width, height) * 1e3);
    return 0;
}
