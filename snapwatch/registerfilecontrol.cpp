#include "registerfilecontrol.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

std::unique_ptr<VendorControl> RegisterFileControl::open(const QString &path, Result *result)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        *result = -errno;
        return nullptr;
    }
    *result = Ok;
    return std::unique_ptr<VendorControl>(new RegisterFileControl(fd));
}

RegisterFileControl::RegisterFileControl(int fd)
    : m_fd(fd)
{ }

RegisterFileControl::~RegisterFileControl()
{
    ::close(m_fd);
}

VendorControl::Result RegisterFileControl::readBytes(int reg, int count, std::uint32_t *value)
{
    unsigned char bytes[MaximumByteCount] = {};
    const ssize_t read = ::pread(m_fd, bytes, count, reg);
    if (read < 0)
        return -errno;
    if (read != count)
        return -EIO; // the register lies beyond the end of the file
    *value = 0;
    for (int i = count - 1; i >= 0; --i)
        *value = *value << 8 | bytes[i];
    return Ok;
}

VendorControl::Result RegisterFileControl::writeBytes(int reg, int count, std::uint32_t value)
{
    unsigned char bytes[MaximumByteCount];
    for (int i = 0; i < count; ++i)
        bytes[i] = (value >> (8 * i)) & 0xFF;
    const ssize_t written = ::pwrite(m_fd, bytes, count, reg);
    if (written < 0)
        return -errno;
    return written == count ? Ok : -EIO;
}
