#include "snapwatch.h"

#include "snapdevice.h"
#include "videodevicelayer.h"

#include <memory>

namespace {

// The one open camera; null while none is open. The exports are called from
// one thread only, so it needs no lock.
std::unique_ptr<SnapDevice> &openDevice()
{
    static std::unique_ptr<SnapDevice> device;
    return device;
}

void closeDevice()
{
    std::unique_ptr<SnapDevice> &device = openDevice();
    device->releaseControl();
    device.reset();
    VideoDeviceLayer::tearDown();
}

} // namespace

int wurtihblsyrix123(const char *deviceName)
{
    if (openDevice()) {
        // A second open closes the first camera as close does and opens nothing.
        closeDevice();
        return 0;
    }
    if (!deviceName)
        return 0;

    VideoDeviceLayer::setUp();
    openDevice() = std::make_unique<SnapDevice>();
    if (openDevice()->open(deviceName))
        return 1;
    openDevice().reset();
    VideoDeviceLayer::tearDown();
    return 0;
}

int fduwhgowhsdjfi()
{
    const std::unique_ptr<SnapDevice> &device = openDevice();
    return device ? device->pollButton() : 0;
}

int owughbsvowhgnl2()
{
    if (openDevice())
        closeDevice();
    return 0;
}
