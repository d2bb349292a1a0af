#include "playertestsupport.h"

#include "aviplayer.h"
#include "capturesources.h"
#include "controller.h"
#include "engineshutdown.h"
#include "testsupport.h"

#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QLCDNumber>
#include <QSignalSpy>
#include <QTest>

#include <phonon/MediaObject>

#include <memory>

namespace PlayerTest {

bool recordVideo(const QString &folder, const QString &file, int frames, const QSize &size)
{
    if (!DeviceTable::use(folder + QStringLiteral("/devices.json"),
                          QJsonArray{CaptureSources::fixedPipeline(size.width(), size.height())}))
        return false;
    auto controller = std::make_unique<Controller>(0, 1, size.width(), size.height());
    ProcessingThread *processing = controller->processingThread.get();
    controller->captureThread->start(QThread::IdlePriority);
    processing->start(QThread::InheritPriority);
    bool recorded = QTest::qWaitFor([&] { return processing->processedFrames() >= 2; }, 10000);
    if (recorded && processing->startVideoRecording(file)) {
        const int first = processing->processedFrames();
        recorded = QTest::qWaitFor([&] { return processing->processedFrames() >= first + frames; },
                                   30000);
        processing->stopVideoRecording();
    } else {
        recorded = false;
    }
    shutDownEngine(controller);
    DeviceTable::clear();
    return recorded && QFile::exists(file);
}

bool cutOff(const QString &from, const QString &to, qint64 bytes)
{
    QFile source(from);
    QFile target(to);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        return false;
    return target.write(source.read(bytes)) == qMin(bytes, source.size());
}

qint64 frameDataOffset(const QString &file)
{
    QFile video(file);
    if (!video.open(QIODevice::ReadOnly))
        return -1;
    const int at = video.readAll().indexOf("movi");
    return at < 0 ? -1 : at + 4;
}

Phonon::MediaObject *playing(AviPlayer *window)
{
    return window->findChild<Phonon::MediaObject *>(QStringLiteral("player"));
}

QAction *command(AviPlayer *window, const char *name)
{
    return window->findChild<QAction *>(QString::fromLatin1(name));
}

QWidget *picture(AviPlayer *window)
{
    return window->findChild<QWidget *>(QStringLiteral("videoView"));
}

QLCDNumber *timeDisplay(AviPlayer *window)
{
    return window->findChild<QLCDNumber *>();
}

bool shows(QLCDNumber *display, const QString &text)
{
    // A child like the display, so that neither paints a window background.
    QWidget holder;
    QLCDNumber reference(&holder);
    reference.setDigitCount(display->digitCount());
    reference.setSegmentStyle(display->segmentStyle());
    reference.setPalette(display->palette());
    reference.resize(display->size());
    reference.display(text);
    return reference.grab().toImage() == display->grab().toImage();
}

} // namespace PlayerTest
