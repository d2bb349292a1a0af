/*
 * Searches for the microscope, opens it and shows or hides the notice over the live view that goes
 * with the outcome. An engine that exists is one whose earlier open succeeded, so open reopens the
 * camera on it; otherwise it builds a new engine and frees it again when its camera does not open.
 * Every failed open leaves the retry timer as it was, so the search goes on, while a successful
 * one stops it. Release halts the threads before it frees the engine.
 */
#include "cameraconnection.h"

#include "camerafinder.h"
#include "cameranotice.h"
#include "capturethread.h"
#include "controller.h"
#include "processingthread.h"
#include "videodevicelayer.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

namespace {

// Time between two searches; retry starts the timer and a successful open stops it.
constexpr int retryIntervalMs = 1500;

} // namespace

CameraConnection::CameraConnection(QWidget *liveView, const QList<QAction *> &cameraCommands)
    : liveView(liveView)
    , cameraCommands(cameraCommands)
    , cameraTimer(new QTimer(this))
    , messageLabel(std::make_unique<CameraNotice>())
{ }

CameraConnection::~CameraConnection()
{
    release();
}

Controller *CameraConnection::engine() const
{
    return controller.get();
}

QTimer *CameraConnection::retryTimer() const
{
    return cameraTimer;
}

bool CameraConnection::open(int width, int height)
{
    // Starts with "None" so that the log line has text even if the search writes nothing into the
    // buffer.
    char nameBuffer[512] = "None";
    deviceNumber = findMicroscopeCamera(nameBuffer);
    qDebug() << nameBuffer;

    // No engine is made; deviceNumber stays -1 and a running timer keeps running.
    if (deviceNumber == -1) {
        showNotFound();
        return false;
    }
    bool opened = false;
    // A reopen that fails keeps the engine, so the next search tries this same engine again.
    if (controller) {
        opened = controller->captureThread->reopenCamera(deviceNumber, width, height);
    } else {
        queueCapacity = 1;
        controller = std::make_unique<Controller>(deviceNumber, queueCapacity, width, height);
        opened = controller->captureThread->hasCamera();
        // A new engine that could not open the camera is let go again.
        if (!opened)
            release();
    }
    if (!opened) {
        // Busy in another program, not permitted, or not streaming: said so, and tried
        // again at the next search as a missing camera is.
        showNotOpened();
        return false;
    }
    // The notice goes away and the camera commands come back together.
    hideNotice();
    cameraTimer->stop();
    return true;
}

void CameraConnection::start(bool newEngine)
{
    // Needs an engine, so open must have returned true first.
    controller->captureThread->start(QThread::IdlePriority);
    if (newEngine)
        controller->processingThread->start(QThread::InheritPriority);
}

bool CameraConnection::isSearchDue() const
{
    return !controller || controller->captureThread->isCameraLost();
}

bool CameraConnection::isLost() const
{
    // Unlike isSearchDue, false while there is no engine at all.
    return controller && controller->captureThread->isCameraLost();
}

void CameraConnection::showNotFound()
{
    showNotice(QCoreApplication::translate("MainWindow",
                                           "Please connect your Microscope to your computer!"));
}

void CameraConnection::retry()
{
    cameraTimer->start(retryIntervalMs);
}

void CameraConnection::stopRetrying()
{
    cameraTimer->stop();
}

void CameraConnection::release()
{
    if (!controller)
        return;

    // Processing is halted before capture, then the queue is emptied.
    ProcessingThread *processing = controller->processingThread.get();
    if (processing->isRunning())
        controller->haltProcessingThread();
    if (controller->captureThread->isRunning())
        controller->haltCaptureThread();
    controller->flushFrameQueue();

    // A thread that never started counts as stopped as well, so that the
    // threads of a camera that did not open are freed too.
    if (!processing->isRunning() && !controller->captureThread->isRunning()) {
        if (controller->captureThread->hasCamera())
            controller->releaseCamera();
        controller->destroyProcessingThread();
        controller->destroyCaptureThread();
    }
    // The engine is let go whatever the check above found; engine() then reads null, and the next
    // open builds a new one.
    controller.reset();
}

void CameraConnection::showNotOpened()
{
    const QString reason = VideoDeviceLayer::openFailureReason(deviceNumber);
    // Without a reason from the device layer, the shorter text is shown.
    if (reason.isEmpty())
        showNotice(QCoreApplication::translate(
            "MainWindow", "The microscope was found but could not be opened."));
    else
        showNotice(QCoreApplication::translate(
                       "MainWindow", "The microscope was found but could not be opened: %1")
                       .arg(reason));
}

void CameraConnection::showNotice(const QString &text)
{
    messageLabel->showOver(liveView, text);
    setCameraCommandsEnabled(false);
}

void CameraConnection::hideNotice()
{
    messageLabel->hideAway();
    setCameraCommandsEnabled(true);
}

void CameraConnection::setCameraCommandsEnabled(bool enabled)
{
    for (QAction *command : cameraCommands)
        command->setEnabled(enabled);
}
