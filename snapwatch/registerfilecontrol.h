#ifndef REGISTERFILECONTROL_H
#define REGISTERFILECONTROL_H

#include "registercontrol.h"

#include <QString>

// The vendor control of a stand-in camera: a small file whose bytes are its
// registers, byte N being register N. Setting bit 0x20 of byte 0x0C from
// outside presses the snapshot button.
class RegisterFileControl : public RegisterControl
{
    friend class RegisterControl; // whose openControl() makes it

public:
    static std::unique_ptr<VendorControl> open(const QString &path, Result *result);

protected:
    // A register beyond the end of the file fails to read or write with -EIO.
    Result readBytes(int reg, int count, std::uint32_t *value) override;
    Result writeBytes(int reg, int count, std::uint32_t value) override;

private:
    using RegisterControl::RegisterControl;
};

#endif // REGISTERFILECONTROL_H
