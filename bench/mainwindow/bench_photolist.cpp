// Start-up of a photo list with 0, 100 and 1,000 listed photos of 2592 x 1944: the time
// until the list is shown with all its items (against the empty list, measured first in
// the same run), the time until every icon has arrived, and the heap the list holds then.

#include "benchphoto.h"
#include "photoview.h"
#include "picturereader.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <memory>

namespace {

QTemporaryDir *pictureFolder = nullptr;
QString masterPhoto;
double emptyStartSeconds = 0.0;

// Bytes handed out by malloc in all arenas, the worker threads' among them.
double heapInUseKiB()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / 1024.0;
}

QString photoPath(int i)
{
    return pictureFolder->filePath(QStringLiteral("photo%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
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

QString listName(int count)
{
    return QStringLiteral("Bench%1").arg(count);
}

void writeList(int count)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    QSaveFile file(folder + QLatin1Char('/') + listName(count) + QLatin1String(".db"));
    file.open(QIODevice::WriteOnly);
    QDataStream out(&file);
    out << qint32(count);
    for (int i = 0; i < count; ++i)
        out << photoPath(i) << QString();
    file.commit();
}

bool allIconsShown(const PhotoView &view)
{
    const QAbstractItemModel *model = view.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data(Qt::DecorationRole).value<QIcon>().isNull())
            return false;
    }
    return true;
}

void BM_ListStart(benchmark::State &state)
{
    const int count = int(state.range(0));
    writeList(count);
    double startSeconds = 0.0;
    double iconSeconds = 0.0;
    double startHeapKiB = 0.0;
    double iconHeapKiB = 0.0;
    for (auto _ : state) {
        QCoreApplication::processEvents();
        const double heapBefore = heapInUseKiB();

        QElapsedTimer timer;
        timer.start();
        auto view = std::make_unique<PhotoView>(nullptr);
        view->setObjectName(listName(count));
        view->resize(640, 800);
        view->loadList();
        view->show();
        QCoreApplication::processEvents();
        const double started = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(started);
        startSeconds += started;
        startHeapKiB += heapInUseKiB() - heapBefore;

        while (!allIconsShown(*view)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
        }
        iconSeconds += timer.nsecsElapsed() / 1e9;
        iconHeapKiB += heapInUseKiB() - heapBefore;

        if (view->model()->rowCount() != count)
            state.SkipWithError("the list did not load every photo");
        view.reset();
    }

    const double n = double(state.iterations());
    startSeconds /= n;
    if (count == 0)
        emptyStartSeconds = startSeconds;
    state.counters["start_ms"] = startSeconds * 1e3;
    if (emptyStartSeconds > 0.0)
        state.counters["start_vs_empty"] = startSeconds / emptyStartSeconds;
    state.counters["all_icons_ms"] = iconSeconds / n * 1e3;
    state.counters["heap_at_start_KiB"] = startHeapKiB / n;
    state.counters["heap_with_icons_KiB"] = iconHeapKiB / n;
}

// What one icon costs when the whole picture is decoded, against decoding at icon size.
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
BENCHMARK(BM_ListStart)->Arg(0)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListStart)->Arg(100)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListStart)->Arg(1000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    // The hover output of the list is of no interest here.
    qputenv("QT_LOGGING_RULES", "*.debug=false");

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tarquel"));
    QCoreApplication::setApplicationName(QStringLiteral("HalvenorBench"));

    QTemporaryDir pictures;
    pictureFolder = &pictures;
    makePhotos(1000);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
