// Runs the real main window on a stand-in camera (the device table that
// bench/live.sh writes) and measures it the way a user runs it: first the live
// view alone, then a recording, each for a given number of seconds. It prints
// one "key value" line per figure; bench/live.sh turns them into ratios.
//
//   bench_live WIDTH HEIGHT SECONDS [REFERENCE [SCALED_REFERENCE [RECORDING_REFERENCE]]]
//
// The references are gst-launch-1.0 pipeline descriptions, started once the
// live view shows frames, with {view_width} and {view_height} replaced by the
// size of the picture in the view, so that one can show what the program shows.
// CPU times and context switches come from /proc: the whole process, its
// threads by name (the stand-in camera's own GStreamer source thread among
// them, whose frames cost a real camera nothing), and the references,
// sampled over the same interval.

#include "camdeskresources.h"
#include "framelabel.h"
#include "globelsettings.h"
#include "mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <opencv2/videoio.hpp>

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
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

// A number of a /proc status file, such as "voluntary_ctxt_switches:".
double statusField(const QString &statusFile, const QByteArray &field)
{
    QFile status(statusFile);
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toDouble();
    }
    return 0.0;
}

// The threads whose context switches are counted, by the start of their names;
// the window's thread is the main one.
const char *const threadGroups[] = {"window",         "CaptureThread", "ProcessingThrea",
                                    "QXcbEventQueue", "videotestsrc",  "VideoEncoder"};

struct Switches
{
    double voluntary = 0.0; // the thread waited: a wake-up
    double involuntary = 0.0; // the thread was put off its core
};

// Context switches of this process's living threads so far, by group.
QMap<QString, Switches> threadSwitches()
{
    QMap<QString, Switches> groups;
    const QString mainThread = QString::number(getpid());
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (!comm.open(QIODevice::ReadOnly))
            continue;
        const QByteArray name = task == mainThread ? QByteArray("window") : comm.readAll();
        for (const char *group : threadGroups) {
            if (!name.startsWith(group))
                continue;
            const QString status = tasks.filePath(task + QStringLiteral("/status"));
            Switches &sum = groups[QString::fromLatin1(group)];
            sum.voluntary += statusField(status, QByteArrayLiteral("voluntary_ctxt_switches:"));
            sum.involuntary
                += statusField(status, QByteArrayLiteral("nonvoluntary_ctxt_switches:"));
            break;
        }
    }
    return groups;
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
    QMap<QString, double> referenceCpu; // by the reference's name
    QMap<QString, Switches> switches;
    long frames = 0;
    qint64 nanoseconds = 0;
};

class Meter
{
public:
    Meter() { clock.start(); }

    void watchReference(const QString &name, qint64 pid)
    {
        if (pid > 0)
            referenceStats.insert(name, QStringLiteral("/proc/%1/stat").arg(pid));
    }

    Sample sample() const
    {
        Sample now;
        now.processCpu = statCpuSeconds(QStringLiteral("/proc/self/stat"));
        now.cameraCpu = threadCpuSeconds(QStringLiteral("videotestsrc"));
        now.captureCpu = threadCpuSeconds(QStringLiteral("CaptureThread"));
        now.processingCpu = threadCpuSeconds(QStringLiteral("ProcessingThrea"));
        now.windowCpu = statCpuSeconds(QStringLiteral("/proc/self/task/%1/stat").arg(getpid()));
        for (auto reference = referenceStats.cbegin(); reference != referenceStats.cend();
             ++reference)
            now.referenceCpu.insert(reference.key(), statCpuSeconds(reference.value()));
        now.switches = threadSwitches();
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
    QMap<QString, QString> referenceStats; // their /proc stat files by name
    QElapsedTimer clock;
    double residentSum = 0.0;
    int residentSamples = 0;
};

void report(const char *key, double value)
{
    std::printf("%s %.4f\n", key, value);
}

// The cores the program may run on (taskset's), and how many the machine has.
void reportCores()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof(allowed), &allowed);
    std::printf("cores_allowed %d\n", CPU_COUNT(&allowed));
    std::printf("cores_online %ld\n", sysconf(_SC_NPROCESSORS_ONLN));
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("Cpus_allowed_list:"))
                std::printf("cores_allowed_list %s\n", line.mid(18).trimmed().constData());
        }
    }
}

// Context switches a frame by thread group; switchesEnd is sampled while the
// phase's threads (a recording's encoders) still live.
void reportSwitches(const char *phase, const Sample &start, const Sample &switchesEnd, long frames)
{
    for (const char *group : threadGroups) {
        const Switches before = start.switches.value(QString::fromLatin1(group));
        const Switches after = switchesEnd.switches.value(QString::fromLatin1(group));
        std::printf("%s_wakeups_%s %.4f\n", phase, group,
                    frames > 0 ? (after.voluntary - before.voluntary) / frames : 0.0);
        std::printf("%s_preemptions_%s %.4f\n", phase, group,
                    frames > 0 ? (after.involuntary - before.involuntary) / frames : 0.0);
    }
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
    for (const QString &reference : end.referenceCpu.keys())
        std::printf("%s_%s_cpu_s %.4f\n", phase, qPrintable(reference),
                    end.referenceCpu.value(reference) - start.referenceCpu.value(reference));
}

// A reference pipeline run by gst-launch-1.0 while it lives.
class Reference
{
public:
    Reference(const QString &description, const QSize &viewSize)
    {
        QString pipeline = description;
        pipeline.replace(QStringLiteral("{view_width}"), QString::number(viewSize.width()))
            .replace(QStringLiteral("{view_height}"), QString::number(viewSize.height()));
        process.start(QStringLiteral("gst-launch-1.0"),
                      QStringList{QStringLiteral("-q")} + QProcess::splitCommand(pipeline));
        process.waitForStarted();
    }
    ~Reference()
    {
        process.kill();
        process.waitForFinished();
    }
    qint64 pid() const { return process.state() == QProcess::Running ? process.processId() : 0; }
    bool stillRuns() const { return process.state() == QProcess::Running; }
    Reference(const Reference &) = delete;
    Reference &operator=(const Reference &) = delete;

private:
    QProcess process;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: %s WIDTH HEIGHT SECONDS [REFERENCE [SCALED_REFERENCE "
                     "[RECORDING_REFERENCE]]]\n",
                     argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    const int seconds = std::atoi(argv[3]);
    // The references by the names their figures take, in the order they are given.
    const QStringList referenceNames{QStringLiteral("reference"),
                                     QStringLiteral("scaled_reference"),
                                     QStringLiteral("recording_reference")};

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

    Meter meter;
    MainWindow window;
    window.show();

    // Frames must flow before anything is measured.
    QElapsedTimer startUp;
    startUp.start();
    while (processedFrames < 30 && startUp.elapsed() < 30000)
        waitFor(100);
    if (processedFrames < 30) {
        std::fprintf(stderr, "no live frames\n");
        return 1;
    }
    // The references show the camera's frames at the size the view shows them.
    const QSize viewSize = window.findChild<FrameLabel *>()->pictureRect().size();
    std::vector<std::unique_ptr<Reference>> references;
    for (int i = 0; i < referenceNames.size() && 4 + i < argc; ++i) {
        references.push_back(
            std::make_unique<Reference>(QString::fromLocal8Bit(argv[4 + i]), viewSize));
        meter.watchReference(referenceNames.at(i), references.back()->pid());
    }
    report("view_width", viewSize.width());
    report("view_height", viewSize.height());
    reportCores();
    waitFor(3000);

    const Sample liveStart = meter.sample();
    meter.run(seconds);
    const Sample liveEnd = meter.sample();
    reportPhase("live", liveStart, liveEnd);
    reportSwitches("live", liveStart, liveEnd, liveEnd.frames - liveStart.frames);
    report("resident_mean_mb", meter.residentMean());
    report("resident_max_mb", meter.residentMax);
    report("resident_file_mb", residentMegabytes(QByteArrayLiteral("RssFile:")));

    QAction *video = window.findChild<QAction *>(QStringLiteral("actionVideo"));
    QElapsedTimer recordingClock;
    const Sample recordStart = meter.sample();
    recordingClock.start();
    video->setChecked(true);
    meter.run(seconds);
    const Sample recordSwitches = meter.sample();
    video->setChecked(false);
    const double recordedSeconds = double(recordingClock.nsecsElapsed()) / 1e9;
    const Sample recordEnd = meter.sample();
    reportPhase("recording", recordStart, recordEnd);
    reportSwitches("recording", recordStart, recordSwitches,
                   recordSwitches.frames - recordStart.frames);
    report("recorded_wall_s", recordedSeconds);
    // What a recording added to the libraries' pages: its encoder's code and tables.
    report("recording_resident_file_mb", residentMegabytes(QByteArrayLiteral("RssFile:")));
    for (const std::unique_ptr<Reference> &reference : references) {
        if (!reference->stillRuns()) {
            std::fprintf(stderr, "a reference pipeline ended early\n");
            return 1;
        }
    }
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
