/*
 * Finds a video device by a name prefix, falling back to a list of bridge names, and takes its
 * vendor control from the device layer. It then reads the identification properties and polls the
 * snapshot button register. Each register access selects the register and then reads or writes the
 * data property. lastResult keeps the outcome of the latest search or access. open must succeed
 * before the other calls, since they use control directly.
 */
#include "snapdevice.h"

#include "snapwatchlog.h"

#include <QtGlobal>

#include <cerrno>
#include <cstring>

namespace {

// The bridge chips whose devices answer when no name begins with the caller's text.
const char *const knownDeviceNames[] = {
    "USB 2800 Device", "USB 2801 Device", "USB 2840 Device", "USB 2841 Device", "USB 2820 Device",
    "USB 2821 Device", "USB 2860 Device", "USB 2861 Device", "USB 2862 Device", "USB 2863 Device",
    "USB 2880 Device", "USB 2881 Device", "USB 2882 Device", "USB 2883 Device", "USB 2870 Device",
    "USB 2873 Device", "USB 2901 Device"};

} // namespace

bool SnapDevice::open(const char *namePrefix)
{
    VideoDevice filter;
    // The caller's prefix is tried first, then each known name in list order; filter gets the
    // first match.
    if (!findByName(namePrefix, &filter) && !findKnownDevice(&filter))
        return false;

    control = VendorControl::query(filter, &lastResult);
    // Both a failed result and a null control count as failure, and control is left empty.
    if (VendorControl::failed(lastResult) || !control) {
        control.reset();
        return false;
    }

    getProperty(VendorControl::InterfaceVersion, &interfaceVersion);
    getProperty(VendorControl::Capabilities, &capabilities);
    getProperty(VendorControl::Revision, &revision);
    getProperty(VendorControl::ChipId, &chipId);
    // Only the low byte of the chip id is kept: 0x1234 becomes 0x34, which sets chipFlag to 1.
    chipId &= 0xFF;
    chipFlag = chipId == 0x32 || chipId == 0x34 ? 1 : 0;
    return true;
}

bool SnapDevice::findByName(const char *namePrefix, VideoDevice *filter)
{
    // Video inputs are searched before receivers.
    return findFilter(VideoDeviceLayer::Category::VideoInput, namePrefix, filter)
           || findFilter(VideoDeviceLayer::Category::Receiver, namePrefix, filter);
}

bool SnapDevice::findKnownDevice(VideoDevice *filter)
{
    for (const char *name : knownDeviceNames) {
        if (findByName(name, filter))
            return true;
    }
    return false;
}

bool SnapDevice::findFilter(VideoDeviceLayer::Category category, const char *namePrefix,
                            VideoDevice *filter)
{
    const std::size_t prefixLength = std::strlen(namePrefix);
    const QList<VideoDevice> devices = VideoDeviceLayer::devices(category);
    // On a miss, lastResult is -ENODEV for an empty category or the code of the last device
    // skipped; otherwise it stays Ok.
    lastResult = devices.isEmpty() ? -ENODEV : VendorControl::Ok;
    for (const VideoDevice &device : devices) {
        if (!device.propertiesReadable) {
            lastResult = -EACCES;
            continue;
        }
        if (device.friendlyName.isNull()) {
            lastResult = -ENODATA;
            continue;
        }
        // Linux names a video node after its driver ("em28xx #0 video"); the
        // product name that the bridge's own driver would show is the USB
        // product string, which the device layer gives as the description.
        if (nameBeginsWith(device.friendlyName, namePrefix, prefixLength)
            || (!device.description.isNull()
                && nameBeginsWith(device.description, namePrefix, prefixLength))) {
            *filter = device;
            lastResult = VendorControl::Ok;
            return true;
        }
    }
    return false;
}

bool SnapDevice::nameBeginsWith(const QString &deviceName, const char *namePrefix,
                                std::size_t prefixLength)
{
    // Copies at most NameBufferSize - 1 characters into a zeroed buffer, so the name is always
    // terminated even when it is truncated.
    char name[NameBufferSize] = {};
    const QByteArray localName = deviceName.toLocal8Bit();
    std::strncpy(name, localName.constData(), NameBufferSize - 1);
    // A prefix longer than the buffer's text stops at its terminating zero.
    return std::strncmp(name, namePrefix, prefixLength) == 0;
}

int SnapDevice::pollButton()
{
    std::uint32_t value = 0;
    lastResult = readRegister(VendorControl::ButtonRegister, 1, &value);
    if (VendorControl::failed(lastResult))
        return 0;
    // A clear latch means no press, and it also ends any stuck state.
    if (!(value & VendorControl::ButtonLatch)) {
        latchStuck = false;
        return 0;
    }
    // Writes the value back without the latch bit: 0x21 is written as 0x01.
    const VendorControl::Result cleared
        = writeRegister(VendorControl::ButtonRegister, 1, value & ~VendorControl::ButtonLatch);
    // A latch that cannot be cleared still holds the press already reported:
    // reporting it again would take a photo on every frame.
    if (latchStuck) {
        if (!VendorControl::failed(cleared))
            latchStuck = false;
        return 0;
    }
    // The first press whose latch cannot be cleared is still reported once. The warning is logged
    // only once for this object.
    if (VendorControl::failed(cleared)) {
        latchStuck = true;
        if (!latchFaultLogged) {
            qCWarning(snapwatchLog,
                      "Snapshot button: the latch cannot be cleared (%s); it is ignored until it "
                      "clears.",
                      std::strerror(-cleared));
            latchFaultLogged = true;
        }
    }
    return 1;
}

void SnapDevice::releaseControl()
{
    control.reset();
}

// Both register calls go through accessRegister, which selects the register before the data
// property is used.
VendorControl::Result SnapDevice::readRegister(int reg, int byteCount, std::uint32_t *value)
{
    return accessRegister(reg, byteCount, [this, value] {
        return control->getProperty(VendorControl::RegisterData, value);
    });
}

VendorControl::Result SnapDevice::writeRegister(int reg, int byteCount, std::uint32_t value)
{
    return accessRegister(reg, byteCount, [this, value] {
        return control->setProperty(VendorControl::RegisterData, value);
    });
}

VendorControl::Result
SnapDevice::accessRegister(int reg, int byteCount,
                           const std::function<VendorControl::Result()> &accessData)
{
    // The register goes above the byte count: register 0x0C with one byte gives 0x0C01.
    VendorControl::Result result = control->setProperty(VendorControl::RegisterSelector,
                                                        std::uint32_t(reg) << 8 | byteCount);
    if (!VendorControl::failed(result))
        result = accessData();
    // Holds the first failure, whether from selecting or from the data access.
    lastResult = result;
    // A failed access leaves no register selected.
    if (VendorControl::failed(result))
        control->setProperty(VendorControl::RegisterSelector, 0);
    return result;
}

VendorControl::Result SnapDevice::getProperty(std::uint32_t property, std::uint32_t *value)
{
    return control->getProperty(property, value);
}
