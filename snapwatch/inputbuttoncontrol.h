#ifndef INPUTBUTTONCONTROL_H
#define INPUTBUTTONCONTROL_H

#include "registercontrol.h"

#include <QByteArray>
#include <QString>

#include <array>

// The vendor control of a real camera on Linux. Its driver reports the
// snapshot button as an input device sending KEY_CAMERA; this control reads
// that device's event node without blocking and turns each press into the
// latch bit 0x20 of register 0x0C, which writing the register back without
// the bit clears. The other registers are plain memory of this object.
class InputButtonControl : public RegisterControl
{
    friend class RegisterControl; // whose openControl() makes it

public:
    static std::unique_ptr<VendorControl> open(const QString &eventNode, Result *result);

protected:
    // Reading the button register first takes in the events the node holds.
    Result readBytes(int reg, int count, std::uint32_t *value) override;
    Result writeBytes(int reg, int count, std::uint32_t value) override;

private:
    using RegisterControl::RegisterControl;

    Result readPendingEvents();
    static bool inRange(int reg, int count);

    QByteArray m_partialEvent; // the start of a record a pipe delivered only in part
    std::array<unsigned char, 256> m_registers = {};
};

#endif // INPUTBUTTONCONTROL_H
