#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

// The shared test support: every test executable made by camdesk_add_test()
// links it, and a test includes this header for all of it. Nothing here needs
// a real camera.
//
// Device tables (devicetable.h, standincamera.h). The device layer lists the
// entries of the table named by CAMDESK_DEVICE_TABLE in place of the machine's
// devices (the README gives the table's form).
//   StandInCamera::use(dir.filePath("devices.json"), {StandInCamera()});
// writes a table with one stand-in microscope (an image sequence of colour
// bars, 320x240, or with takesAskedSize a test-picture pipeline that takes the
// size asked of it) and points the layer at it; {} writes an empty table.
// For other entries build them with DeviceTable::microscope(sourceKind, source)
// (or as plain QJsonObjects) and write them with DeviceTable::use(file, entries);
// DeviceTable::useFile(file) points at a table as it stands (a broken one, say),
// DeviceTable::clear() goes back to the machine's devices. Call clear() in
// cleanup() when other cases of the test must see no table.
//
// Settings (testprogramname.h). setTestProgramName() in initTestCase() keeps the settings and
// list files under the tests' own organisation and program names.
//
// Sysfs (sysfstree.h). SysfsTree builds a fixture tree shaped like /sys (USB
// devices, V4L2 nodes, input and DVB nodes) for VideoDeviceLayer::setSysfsRoot().
//
// Messages (messagelog.h). While a MessageLog lives it keeps every qDebug()
// line of every thread (messages(), count(text), clear()) and keeps them off
// the output; warnings and worse go on to Qt Test, so QTest::ignoreMessage()
// still works for them, and warnings() keeps the warnings as well. Only one log
// at a time.
//
// Files (testfiles.h). writeFile(path, bytes) makes missing folders and fails
// the running test when it cannot write; readFile(path) is empty for a missing
// file; makeLink(target, link) makes a sysfs-style relative link;
// jpegClaiming(size) is a JPEG of a few kilobytes whose header claims that size;
// jpegResolutionRoundTrip(x, y) is the resolution a JPEG written with it reads back with.
//
// Camera photos (exifpicture.h). ExifPicture(bigEndian, {72, 1}, 2) is a JPEG whose resolution
// is only in its Exif block, laid out by hand (a JFIF header too with withJfif); it reads its
// fields back from a file's bytes, blanks them out to compare the rest, and tells where its
// parts are so that a test can damage them.
//
// List files (listfilebytes.h). ListFileBytes::be32(count), string(text) and
// record(path, note) build a list file's bytes by hand, damaged ones too.
//
// Faults of files (filesizelimit.h, fulldisk.h, readonlyfolder.h, stalledpipe.h). While a
// FileSizeLimit(bytes) lives, writes past that size fail ("File too large").
// fillDiskUnder(file) makes every further write to a file the process has open fail as on a
// disk that filled up ("No space left on device"). While a ReadOnlyFolder(path) lives nothing
// can be made in the folder ("Permission denied"), unless the test runs as root
// (ReadOnlyFolder::stopsThisProcess() is then false: skip such a case). StalledPipe(path) is a
// named pipe nobody writes to; a reader that opens it would wait for ever, so
// the pipe lets such readers go and counts them in blockedReaders().
//
// Videos (videofiles.h). writeClip(file, frames, size) writes an MJPG AVI whose
// frame i is grey 10 * i (greyValue(frame) reads it back); openVideo(file)
// opens a file as OpenCV wants its name; countFrames(file) counts the frames
// that decode (-1: it does not open), countFrames(video, eachFrame) reads an
// opened video to its end and shows eachFrame every frame; indexedFrames(file)
// is how many frames the file's index lists when all of them decode, else -1.
//
// Painting (recordingdevice.h). A RecordingDevice keeps what is painted on it in
// device coordinates (lines, outlined rectangles, filled ones with their brushes,
// ellipses, paths, texts with their pens and glyph boxes), so that a test checks
// geometry, not pixels.
// ItemPainting(item) (itempainting.h) paints a graphics item on one as a view
// would and gives its texts line by line (allText), its lines and its bounds.
//
// Dialogs (dialoganswer.h). While a DialogAnswer<Dialog> lives it waits for the
// next modal Dialog to show and runs its answer on it, from the event loop that
// the dialog's exec runs (so the test can type, check and close); answered tells
// whether one came, and a dialog still open after the time-out is closed. While a
// MessageBoxAnswerer(reply) (messageboxanswerer.h) lives it clicks reply (or OK)
// in every message box that comes up and keeps the boxes' texts and buttons.
//
// Menus (menuentry.h). menuEntry(menu, text) finds an entry by its text in a
// menu and its submenus.
//
// Events (eventcount.h). An EventCount(QEvent::Paint), installed as an event filter on a
// widget, counts the paints that reach it (count()); any other event type likewise.
//
// What must not happen (staysfor.h). staysFor(condition, ms) waits the time out and tells
// whether the condition held throughout (a timer that must not fire again, a process that
// must not end): for checking that nothing happens. Whatever stands for "until it happened"
// waits for it with QTRY_VERIFY, QSignalSpy::wait or QTest::qWaitFor, never a fixed qWait;
// a fixed qWait is only for time that must pass (a clock second to turn), and says so.
//
// The X mouse (xmouse.h). Under Xvfb an XMouse moves the server's pointer and presses its
// first button through the XTEST extension, so that the program gets the events a user's
// mouse would give, delivered by the server to whatever window lies under the pointer.
//
// Adding a test: camdesk_add_test(tst_<name> SOURCES tst_<name>.cpp LIBS ...)
// in the folder's CMakeLists.txt (the test class is Test<Name>), and
// camdesk_mark_sanitized(tst_<name>) to run it under the sanitizers as well; a
// new test folder goes on the list camdesk_test_folders in tests/CMakeLists.txt.

#include "devicetable.h"
#include "dialoganswer.h"
#include "eventcount.h"
#include "exifpicture.h"
#include "filesizelimit.h"
#include "fulldisk.h"
#include "itempainting.h"
#include "listfilebytes.h"
#include "menuentry.h"
#include "messageboxanswerer.h"
#include "messagelog.h"
#include "readonlyfolder.h"
#include "recordingdevice.h"
#include "stalledpipe.h"
#include "standincamera.h"
#include "staysfor.h"
#include "sysfstree.h"
#include "testfiles.h"
#include "testprogramname.h"
#include "videofiles.h"
#include "xmouse.h"

#endif // TESTSUPPORT_H
