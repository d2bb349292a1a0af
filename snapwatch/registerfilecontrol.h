#ifndef REGISTERFILECONTROL_H
#define REGISTERFILECONTROL_H

#include "registercontrol.h"

#include <QString>

// The vendor control of a stand-in camera: a small file whose bytes are its
// registers, byte N being register N. Setting bit 0x20 of byte 0x0C from
// outside presses the snapshot button.
class RegisterFileControl : public RegisterControl
{
public:
    static std::unique_ptr<VendorControl> open(const QString &path, Result *result);
    ~RegisterFileControl() override;

protected:
    Result readBytes(int reg, int count, std::uint32_t *value) override;
    Result writeBytes(int reg, int count, std::uint32_t value) override;

private:
    explicit RegisterFileControl(int fd);

    int m_fd;
};

#endif // REGISTERFILECONTROL_H
