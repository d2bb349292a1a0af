/*
 * Keeps the registers in a file opened read-write, where byte N is register N. Each access uses
 * pread or pwrite at offset reg, so no file position carries over between calls.
 */
#include "registerfilecontrol.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

std::unique_ptr<VendorControl> RegisterFileControl::open(const QString &path, Result *result)
{
    return openControl<RegisterFileControl>(path, O_RDWR, result);
}

VendorControl::Result RegisterFileControl::readBytes(int reg, int count, std::uint32_t *value)
{
    // count never exceeds MaximumByteCount, since the selector refuses larger counts.
    unsigned char bytes[MaximumByteCount] = {};
    const ssize_t read = ::pread(descriptor(), bytes, count, reg);
    if (read < 0)
        return -errno;
    // A short read means the file ends inside the register.
    if (read != count)
        return -EIO; // the register lies beyond the end of the file
    *value = packBytes(bytes, count);
    return Ok;
}

VendorControl::Result RegisterFileControl::writeBytes(int reg, int count, std::uint32_t value)
{
    unsigned char bytes[MaximumByteCount];
    unpackBytes(value, count, bytes);
    const ssize_t written = ::pwrite(descriptor(), bytes, count, reg);
    if (written < 0)
        return -errno;
    return written == count ? Ok : -EIO;
}
