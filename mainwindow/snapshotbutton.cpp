/*
 * Loads the library once at construction; open, poll and close then forward to its exports while
 * they are bound, and destruction closes the device before the library is unloaded.
 */
#include "snapshotbutton.h"

#include <QDebug>
#include <QFileInfo>
#include <QLibrary>

SnapshotButton::SnapshotButton(const QString &folder)
{
    const QString path = libraryPath(folder);
    // A path of its own, so that QLibrary searches nowhere else.
    if (!QFileInfo(path).isFile())
        return;
    auto library = std::make_unique<QLibrary>(path);
    // A missing file or a failed load leaves every export unbound.
    if (!library->load())
        return;
    // resolve gives null for an absent export, so each one is bound or left null on its own.
    openSnapshotDevice
        = reinterpret_cast<SnapwatchApi::OpenFunction>(library->resolve(SnapwatchApi::OpenName));
    closeSnapshotDevice
        = reinterpret_cast<SnapwatchApi::CloseFunction>(library->resolve(SnapwatchApi::CloseName));
    pollSnapshotButton
        = reinterpret_cast<SnapwatchApi::PollFunction>(library->resolve(SnapwatchApi::PollName));
    snapshotLibrary = std::move(library);
}

SnapshotButton::~SnapshotButton()
{
    // The exports live in the library, so the device is closed and the pointers cleared before it
    // is unloaded.
    if (closeSnapshotDevice) {
        closeSnapshotDevice();
        qDebug() << "Snapshot button closed.";
    }
    openSnapshotDevice = nullptr;
    closeSnapshotDevice = nullptr;
    pollSnapshotButton = nullptr;
    if (snapshotLibrary) {
        snapshotLibrary->unload();
        snapshotLibrary.reset();
        qDebug() << "Snapshot library unloaded.";
    }
}

QString SnapshotButton::libraryPath(const QString &folder)
{
    return folder + QStringLiteral("/libsnapwatch.so");
}

void SnapshotButton::open()
{
    if (openSnapshotDevice)
        openSnapshotDevice("WDM 2861 Capture");
}

bool SnapshotButton::poll()
{
    // False also when poll is not bound.
    return pollSnapshotButton && pollSnapshotButton() != 0;
}

void SnapshotButton::close()
{
    if (closeSnapshotDevice)
        closeSnapshotDevice();
}
