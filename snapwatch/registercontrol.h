#ifndef REGISTERCONTROL_H
#define REGISTERCONTROL_H

#include "vendorcontrol.h"

// The property side of a vendor control whose registers are bytes somewhere:
// the register selector, the data property and the fixed identification
// properties. Subclasses say where the bytes are.
class RegisterControl : public VendorControl
{
public:
    Result setProperty(std::uint32_t property, std::uint32_t value) override;
    Result getProperty(std::uint32_t property, std::uint32_t *value) override;

protected:
    static constexpr int MaximumByteCount = 4;

    // count bytes from register reg on, the first in the lowest byte of value.
    virtual Result readBytes(int reg, int count, std::uint32_t *value) = 0;
    virtual Result writeBytes(int reg, int count, std::uint32_t value) = 0;

private:
    int m_register = 0;
    int m_byteCount = 0; // 0: no register selected
};

#endif // REGISTERCONTROL_H
