/*
 * Stops the capture engine's threads in the main window's order and always deletes the Controller.
 */
#include "engineshutdown.h"

#include "controller.h"

void shutDownEngine(std::unique_ptr<Controller> &controller)
{
    if (controller->processingThread->isRunning())
        controller->haltProcessingThread();
    if (controller->captureThread->isRunning())
        controller->haltCaptureThread();
    controller->flushFrameQueue();
    // The camera is released and the threads deleted only when both have finished; otherwise the
    // Controller is reset without these steps.
    if (controller->processingThread->isFinished() && controller->captureThread->isFinished()) {
        if (controller->captureThread->hasCamera())
            controller->releaseCamera();
        controller->destroyProcessingThread();
        controller->destroyCaptureThread();
    }
    // Reset in every case, leaving the caller's pointer null.
    controller.reset();
}
