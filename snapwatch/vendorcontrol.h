#ifndef VENDORCONTROL_H
#define VENDORCONTROL_H

#include "videodevice.h"

#include <cstdint>
#include <memory>

// The camera's vendor control: numbered 32-bit properties through which the
// bridge chip's registers are read and written. Property 0x1005 selects a
// register (its number shifted left by 8, plus the byte count; 0 clears the
// selection), property 0x1006 carries the selected register's data. Bit 0x20
// of register 0x0C latches a press of the snapshot button until the register
// is written back without it.
class VendorControl
{
public:
    // 0 or a positive value for success, a negative errno value for failure.
    using Result = std::int32_t;
    static constexpr Result Ok = 0;
    static bool failed(Result result) { return result < 0; }

    enum Property : std::uint32_t {
        ChipId = 0x101C,
        Capabilities = 0x1027,
        Revision = 0x1028,
        InterfaceVersion = 0x103B,
        RegisterSelector = 0x1005,
        RegisterData = 0x1006
    };

    static constexpr int ButtonRegister = 0x0C;
    static constexpr std::uint32_t ButtonLatch = 0x20;

    virtual ~VendorControl() = default;

    virtual Result setProperty(std::uint32_t property, std::uint32_t value) = 0;
    virtual Result getProperty(std::uint32_t property, std::uint32_t *value) = 0;

    // The vendor control of a listed device: its register file when it names
    // one, else its button's input event node. Null, with the reason in
    // *result, when the device has neither or it cannot be opened.
    static std::unique_ptr<VendorControl> query(const VideoDevice &device, Result *result);

protected:
    VendorControl() = default;
    VendorControl(const VendorControl &) = delete;
    VendorControl &operator=(const VendorControl &) = delete;
};

#endif // VENDORCONTROL_H
