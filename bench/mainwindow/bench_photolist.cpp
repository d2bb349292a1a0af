// The main window started with 0, 1,000, 10,000 and 100,000 listed photos of 2592 x 1944:
// the time until the window is up and until every photo is listed (against the empty list's
// start, measured first in the same run),
// and the heap that each listed photo adds once the thumbnails on screen have been read
// (against 1,000 photos, so that the first screenful counts in neither).

#include "benchphoto.h"
#include "mainwindow.h"
#include "photoview.h"
#include "picturereader.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

QTemporaryDir *pictureFolder = nullptr;
QString masterPhoto;
double emptyStartSeconds = 0.0;
std::map<int, double> heapByCount; // KiB with the screenful's thumbnails read

// Bytes handed out by malloc in all arenas, the worker threads' among them.
double heapInUseKiB()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / 1024.0;
}

QString photoPath(int i)
{
    return pictureFolder->filePath(QStringLiteral("p%1.jpg").arg(i, 6, 10, QLatin1Char('0')));
}

void makePhotos(int count)
{
    // One real picture with some structure; the others are hard links to it.
    const QImage image = cameraLikePhoto(7);
    masterPhoto = pictureFolder->filePath(QStringLiteral("master.jpg"));
    image.save(masterPhoto, "JPG", 90);
    for (int i = 0; i < count; ++i) {
        const QByteArray target = QFile::encodeName(photoPath(i));
        if (::link(QFile::encodeName(masterPhoto).constData(), target.constData()) != 0)
            QFile::copy(masterPhoto, photoPath(i));
    }
}

void writeList(const QString &name, int count)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    QSaveFile file(folder + QLatin1Char('/') + name + QLatin1String(".db"));
    file.open(QIODevice::WriteOnly);
    QDataStream out(&file);
    out << qint32(count);
    for (int i = 0; i < count; ++i)
        out << photoPath(i) << QString();
    file.commit();
}

// A busy machine stalls a run now and then; the middle one is the typical start.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

bool screenfulRead(const PhotoView &view)
{
    const QAbstractItemModel *model = view.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QRect item = view.visualRect(model->index(row, 0));
        if (item.top() > view.viewport()->height())
            break;
        if (item.bottom() >= 0 && view.thumbnail(row).isNull())
            return false;
    }
    return true;
}

void BM_WindowStart(benchmark::State &state)
{
    const int count = int(state.range(0));
    writeList(QStringLiteral("PhotolistView"), count);
    writeList(QStringLiteral("VideolistView"), 0);
    std::vector<double> startSeconds;
    std::vector<double> listedSeconds;
    double heapKiB = 0.0;
    for (auto _ : state) {
        QCoreApplication::processEvents();
        const double heapBefore = heapInUseKiB();

        QElapsedTimer timer;
        timer.start();
        auto window = std::make_unique<MainWindow>();
        window->resize(1280, 1000);
        window->show();
        QCoreApplication::processEvents();
        const double started = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(started);
        startSeconds.push_back(started);

        const auto *list = window->findChild<PhotoView *>(QStringLiteral("PhotolistView"));
        // The rows past the first screenful are listed while the window is already up.
        while (list->model()->rowCount() < count && timer.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        listedSeconds.push_back(timer.nsecsElapsed() / 1e9);
        while (!screenfulRead(*list)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
        }
        heapKiB += heapInUseKiB() - heapBefore;
        if (list->model()->rowCount() != count)
            state.SkipWithError("the list did not load every photo");
        window.reset();
    }

    heapKiB /= double(state.iterations());
    heapByCount[count] = heapKiB;
    const double start = median(startSeconds);
    const double listed = median(listedSeconds);
    if (count == 0)
        emptyStartSeconds = start;
    state.counters["start_ms"] = start * 1e3;
    state.counters["all_listed_ms"] = listed * 1e3;
    if (emptyStartSeconds > 0.0) {
        state.counters["start_vs_empty"] = start / emptyStartSeconds;
        state.counters["all_listed_vs_empty"] = listed / emptyStartSeconds;
    }
    state.counters["heap_KiB"] = heapKiB;
    const auto reference = heapByCount.find(1000);
    if (count > 1000 && reference != heapByCount.end())
        state.counters["KiB_per_photo_beyond_1000"]
            = (heapKiB - reference->second) / double(count - 1000);
}

// What one thumbnail costs when the whole picture is decoded, against decoding at icon size.
void BM_DecodeOnePhoto(benchmark::State &state)
{
    const bool iconSize = state.range(0) != 0;
    for (auto _ : state) {
        const QImage image = iconSize ? PictureReader::read(masterPhoto, QSize(144, 144)).image
                                      : QImage(masterPhoto);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(iconSize ? "at icon size" : "whole picture");
}

} // namespace

BENCHMARK(BM_DecodeOnePhoto)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeOnePhoto)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowStart)->Arg(0)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowStart)->Arg(1000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowStart)
    ->Arg(10000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowStart)
    ->Arg(100000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("HOME", QFile::encodeName(home.path()));
    // No camera: the window's start without the engine's threads.
    QFile table(home.filePath(QStringLiteral("devices.json")));
    table.open(QIODevice::WriteOnly);
    table.write("{\"devices\": []}");
    table.close();
    qputenv("CAMDESK_DEVICE_TABLE", QFile::encodeName(table.fileName()));
    // The hover and search output of the window is of no interest here.
    qputenv("QT_LOGGING_RULES", "*.debug=false");

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tarquel"));
    QCoreApplication::setApplicationName(QStringLiteral("HalvenorBench"));

    QTemporaryDir pictures;
    pictureFolder = &pictures;
    makePhotos(100000);
    // What only the first window of a process pays (fonts, style, plug-ins) would otherwise
    // fall on the empty list alone.
    writeList(QStringLiteral("PhotolistView"), 0);
    writeList(QStringLiteral("VideolistView"), 0);
    {
        MainWindow warmUp;
        warmUp.show();
        QCoreApplication::processEvents();
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
