#ifndef REGISTERCONTROL_H
#define REGISTERCONTROL_H

#include "vendorcontrol.h"

#include <QString>

// The property side of a vendor control whose registers are bytes behind a
// file descriptor: the register selector, the data property and the fixed
// identification properties. It owns the descriptor; subclasses say where
// the bytes are.
class RegisterControl : public VendorControl
{
public:
    ~RegisterControl() override;

    Result setProperty(std::uint32_t property, std::uint32_t value) override;
    Result getProperty(std::uint32_t property, std::uint32_t *value) override;

protected:
    static constexpr int MaximumByteCount = 4;

    explicit RegisterControl(int fd);

    // Opens path with flags (close-on-exec added) and hands the descriptor to
    // a new Control; null, with -errno in *result, when it cannot be opened.
    template<typename Control>
    static std::unique_ptr<VendorControl> openControl(const QString &path, int flags,
                                                      Result *result)
    {
        const int fd = openDescriptor(path, flags, result);
        return fd < 0 ? nullptr : std::unique_ptr<VendorControl>(new Control(fd));
    }

    int descriptor() const { return m_fd; }

    // A register's count bytes, the first in the lowest byte of the value.
    static std::uint32_t packBytes(const unsigned char *bytes, int count);
    static void unpackBytes(std::uint32_t value, int count, unsigned char *bytes);

    // count bytes from register reg on.
    virtual Result readBytes(int reg, int count, std::uint32_t *value) = 0;
    virtual Result writeBytes(int reg, int count, std::uint32_t value) = 0;

private:
    static int openDescriptor(const QString &path, int flags, Result *result);

    int m_fd;
    int m_register = 0;
    int m_byteCount = 0; // 0: no register selected
};

#endif // REGISTERCONTROL_H
