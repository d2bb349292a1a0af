/*
 * Turns the property interface into register access. Setting RegisterSelector picks a register and
 * a byte count: the register number goes in bits 8 and up, and a count of 1 to MaximumByteCount
 * goes in the low byte. RegisterData then reads or writes that many bytes through the subclass's
 * readBytes and writeBytes. The selector must be set before any data access; while no register is
 * selected, data access fails with -EINVAL. The identification properties are answered from a
 * fixed table, and the destructor closes the owned descriptor.
 */
#include "registercontrol.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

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

RegisterControl::RegisterControl(int fd)
    : m_fd(fd)
{ }

RegisterControl::~RegisterControl()
{
    ::close(m_fd);
}

int RegisterControl::openDescriptor(const QString &path, int flags, Result *result)
{
    // errno is taken right after open, before any other call can change it.
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    *result = fd < 0 ? -errno : Ok;
    return fd;
}

std::uint32_t RegisterControl::packBytes(const unsigned char *bytes, int count)
{
    std::uint32_t value = 0;
    // Walks from the highest index down, shifting earlier bytes up, so bytes[0] ends lowest:
    // {0x34, 0x12} with count 2 gives 0x1234.
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes[i];
    return value;
}

void RegisterControl::unpackBytes(std::uint32_t value, int count, unsigned char *bytes)
{
    for (int i = 0; i < count; ++i)
        bytes[i] = (value >> (8 * i)) & 0xFF;
}

VendorControl::Result RegisterControl::setProperty(std::uint32_t property, std::uint32_t value)
{
    switch (property) {
    case RegisterSelector: {
        const int count = value & 0xFF;
        // Only a whole value of 0 may have a count of 0, and it deselects. A bad selector such as
        // 0x0C05 also clears the selection, so a later data access fails instead of using the old
        // register. 0x0C01 selects register 0x0C for one byte.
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
    // Reads back as it was set, or 0 when nothing is selected.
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
