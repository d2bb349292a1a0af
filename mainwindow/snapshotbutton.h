#ifndef SNAPSHOTBUTTON_H
#define SNAPSHOTBUTTON_H

#include "snapwatchapi.h"

#include <QString>

#include <memory>

class QLibrary;

// The camera's snapshot button, read through the snapshot-button library. The library is loaded
// from the given folder only (the program's own): one of that name in the working folder or on
// the search path must never be picked up. Its three exports are bound by name; each call skips
// an export that is not bound, so that without the library, or with one that lacks an export,
// the button does nothing and everything else works. Owned by the main window (unique_ptr); its
// destruction closes the button and unloads the library.
class SnapshotButton
{
public:
    explicit SnapshotButton(const QString &folder);
    ~SnapshotButton();

    SnapshotButton(const SnapshotButton &) = delete;
    SnapshotButton &operator=(const SnapshotButton &) = delete;

    // The library's file in a folder.
    static QString libraryPath(const QString &folder);

    // Opens the camera's button; called once the camera is connected.
    void open();
    // Whether the button was pressed since the last poll.
    bool poll();
    // Closes the button of a camera that went away; the library stays loaded.
    void close();

private:
    std::unique_ptr<QLibrary> snapshotLibrary;
    SnapwatchApi::OpenFunction openSnapshotDevice = nullptr;
    SnapwatchApi::CloseFunction closeSnapshotDevice = nullptr;
    SnapwatchApi::PollFunction pollSnapshotButton = nullptr;
};

#endif // SNAPSHOTBUTTON_H
