#ifndef SNAPWATCH_H
#define SNAPWATCH_H

// The library's three exports, looked up by these names at run time.
#if defined(SNAPWATCH_LIBRARY)
#define SNAPWATCH_EXPORT __attribute__((visibility("default")))
#else
#define SNAPWATCH_EXPORT
#endif

extern "C" {
// Opens the camera whose friendly name begins with deviceName (8-bit text),
// falling back to the known bridge-chip devices. 1 when one was opened; 0 when
// none was found, it has no vendor control, or a camera was already open (which
// is then closed).
SNAPWATCH_EXPORT int wurtihblsyrix123(const char *deviceName);
// 1 when the snapshot button was pressed since the last poll, else 0.
SNAPWATCH_EXPORT int fduwhgowhsdjfi();
// Closes the open camera; always 0.
SNAPWATCH_EXPORT int owughbsvowhgnl2();
}

#endif // SNAPWATCH_H
