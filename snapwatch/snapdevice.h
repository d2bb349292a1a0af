#ifndef SNAPDEVICE_H
#define SNAPDEVICE_H

#include "vendorcontrol.h"
#include "videodevice.h"
#include "videodevicelayer.h"

#include <cstdint>
#include <functional>
#include <memory>

// The one open camera of the library: its vendor control and what it told
// about itself when it was opened.
class SnapDevice
{
public:
    // Names are compared in buffers of this size; a longer name is cut to 259 bytes.
    static constexpr int NameBufferSize = 260;

    SnapDevice() = default;
    SnapDevice(const SnapDevice &) = delete;
    SnapDevice &operator=(const SnapDevice &) = delete;

    // Finds the camera whose friendly name begins with namePrefix, or else one
    // of the known bridge-chip devices, and opens its vendor control.
    bool open(const char *namePrefix);
    // 1 when the button was pressed since the last poll (the latch is cleared),
    // else 0. A latch whose clearing fails is reported once, then ignored until
    // it is seen clear or a clearing write succeeds.
    int pollButton();
    void releaseControl();

private:
    bool findByName(const char *namePrefix, VideoDevice *filter);
    bool findKnownDevice(VideoDevice *filter);
    bool findFilter(VideoDeviceLayer::Category category, const char *namePrefix,
                    VideoDevice *filter);
    static bool nameBeginsWith(const QString &deviceName, const char *namePrefix,
                               std::size_t prefixLength);

    VendorControl::Result readRegister(int reg, int byteCount, std::uint32_t *value);
    VendorControl::Result writeRegister(int reg, int byteCount, std::uint32_t value);
    // Selects the register, runs accessData on the data property, and clears
    // the selection again when either step fails.
    VendorControl::Result accessRegister(int reg, int byteCount,
                                         const std::function<VendorControl::Result()> &accessData);
    VendorControl::Result getProperty(std::uint32_t property, std::uint32_t *value);

    std::unique_ptr<VendorControl> control;
    VendorControl::Result lastResult = VendorControl::Ok;
    // Read once at open, for the chip's identification; nothing uses them later.
    std::uint32_t interfaceVersion = 0;
    std::uint32_t capabilities = 0;
    std::uint32_t revision = 0;
    std::uint32_t chipId = 0; // low byte only
    int chipFlag = 0;
    bool latchStuck = false; // set, reported, and not yet cleared
    bool latchFaultLogged = false;
};

#endif // SNAPDEVICE_H
