#include "registercontrol.h"

#include <cerrno>

namespace {

// What the identification properties report: there is no driver behind these
// controls to ask, so they name a generic bridge of interface version 1.0.
struct FixedProperty
{
    std::uint32_t property;
    std::uint32_t value;
};
constexpr FixedProperty fixedProperties[] = {{VendorControl::InterfaceVersion, 0x0100},
                                             {VendorControl::Capabilities, 0},
                                             {VendorControl::Revision, 0},
                                             {VendorControl::ChipId, 0}};

} // namespace

VendorControl::Result RegisterControl::setProperty(std::uint32_t property, std::uint32_t value)
{
    switch (property) {
    case RegisterSelector: {
        const int count = value & 0xFF;
        if (value != 0 && (count == 0 || count > MaximumByteCount)) {
            m_byteCount = 0;
            return -EINVAL;
        }
        m_register = value >> 8;
        m_byteCount = count;
        return Ok;
    }
    case RegisterData:
        if (m_byteCount == 0)
            return -EINVAL;
        return writeBytes(m_register, m_byteCount, value);
    default:
        return -EINVAL;
    }
}

VendorControl::Result RegisterControl::getProperty(std::uint32_t property, std::uint32_t *value)
{
    if (!value)
        return -EFAULT;
    if (property == RegisterSelector) {
        *value = m_byteCount == 0 ? 0 : std::uint32_t(m_register) << 8 | m_byteCount;
        return Ok;
    }
    if (property == RegisterData) {
        if (m_byteCount == 0)
            return -EINVAL;
        return readBytes(m_register, m_byteCount, value);
    }
    for (const FixedProperty &fixed : fixedProperties) {
        if (fixed.property == property) {
            *value = fixed.value;
            return Ok;
        }
    }
    return -EINVAL;
}
