// Opening a 2592 x 1944 photo in the editor, from construction until the picture is in the
// scene (open_ms), against a plain QImage load of the same file in the same run (load_ms);
// x_qimage_load is their ratio.

#include "benchphoto.h"
#include "photolistentry.h"
#include "previewwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QMap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

QString photo;

void makePhoto(const QString &path)
{
    QImage image = cameraLikePhoto(11);
    image.setDotsPerMeterX(9450);
    image.setDotsPerMeterY(9450);
    image.save(path, "JPG", 90);
}

double secondsFor(const std::function<void()> &step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    return clock.nsecsElapsed() * 1e-9;
}

// Each iteration loads the photo as a plain image and then opens it in the editor, so that
// both see the same state of the machine and of the file cache.
void BM_EditorOpen(benchmark::State &state)
{
    QList<PhotoListEntry *> entries{new PhotoListEntry(photo)};
    QMap<QString, PreviewWindow *> openWindows;
    std::unique_ptr<PreviewWindow> window;
    const auto load = [] { benchmark::DoNotOptimize(QImage(photo).constBits()); };
    const auto open
        = [&] { window = std::make_unique<PreviewWindow>(nullptr, &entries, 0, &openWindows); };
    // Once each beforehand: the first decode and the first window set up what follows.
    load();
    open();
    window.reset();

    double loadTotal = 0.0;
    double openTotal = 0.0;
    for (auto _ : state) {
        loadTotal += secondsFor(load);
        const double openSeconds = secondsFor(open);
        openTotal += openSeconds;
        state.SetIterationTime(openSeconds);
        window.reset();
    }
    qDeleteAll(entries);
    state.counters["load_ms"] = loadTotal / state.iterations() * 1e3;
    state.counters["open_ms"] = openTotal / state.iterations() * 1e3;
    state.counters["x_qimage_load"] = openTotal / loadTotal;
}

} // namespace

BENCHMARK(BM_EditorOpen)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir pictures;
    photo = pictures.filePath(QStringLiteral("photo.jpg"));
    makePhoto(photo);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
