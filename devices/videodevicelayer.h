#ifndef VIDEODEVICELAYER_H
#define VIDEODEVICELAYER_H

#include "videodevice.h"

#include <QList>

// The one place through which the program sees video devices: the V4L2
// capture nodes from sysfs, or, when CAMDESK_DEVICE_TABLE names a device-table
// file, that table's entries in their place.
//
// Users bracket their work with setUp() and tearDown(); the set-up count nests,
// the first setUp() takes a snapshot of the devices and the last tearDown()
// drops it, so every enumeration inside one bracket sees the same devices.
// Outside a bracket every call reads the devices afresh.
class VideoDeviceLayer
{
public:
    // The environment variable that names a device table in place of the system's devices.
    static constexpr char DeviceTableVariable[] = "CAMDESK_DEVICE_TABLE";

    enum class Category {
        VideoInput, // video-capture nodes
        Receiver // DVB receiver devices (the second category the button library searches)
    };

    static void setUp();
    static void tearDown();
    static int setUpCount();

    // Every device of the category in the system's order (V4L2 nodes by their
    // numbers, table entries in table order), including those whose
    // properties cannot be read.
    static QList<VideoDevice> devices(Category category);

    // The device with the given device number: the position among the
    // VideoInput devices whose properties can be read, counted from 0. This
    // is the numbering the camera search returns and the capture thread opens.
    // Returns a device with sourceKind None when there is no such number.
    static VideoDevice videoInputDevice(int deviceNumber);

    // Why the device with the given number would not open, as the system says; empty where it
    // says nothing (a source that is no V4L2 node, or a node that opens but does not stream).
    static QString openFailureReason(int deviceNumber);

    // Tests point the layer at a fixture tree that stands for /sys and
    // /dev; an empty text restores the real roots.
    static void setSysfsRoot(const QString &root);
    static void setDevRoot(const QString &root);
};

#endif // VIDEODEVICELAYER_H
