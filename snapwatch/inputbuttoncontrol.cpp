#include "inputbuttoncontrol.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <linux/input.h>
#include <unistd.h>

namespace {
constexpr int pressed = 1; // 0 is a release, 2 an auto-repeat of a held key
constexpr int recordsPerRead = 64;
// Far more than the kernel keeps for a reader of an event node; a source that
// never runs dry (a character device standing for the node) ends the poll here.
constexpr int readsPerPoll = 16;
} // namespace

std::unique_ptr<VendorControl> InputButtonControl::open(const QString &eventNode, Result *result)
{
    return openControl<InputButtonControl>(eventNode, O_RDONLY | O_NONBLOCK, result);
}

VendorControl::Result InputButtonControl::readBytes(int reg, int count, std::uint32_t *value)
{
    if (!inRange(reg, count))
        return -EINVAL;
    if (reg <= ButtonRegister && ButtonRegister < reg + count) {
        const Result result = readPendingEvents();
        if (failed(result))
            return result;
    }
    *value = packBytes(m_registers.data() + reg, count);
    return Ok;
}

VendorControl::Result InputButtonControl::writeBytes(int reg, int count, std::uint32_t value)
{
    if (!inRange(reg, count))
        return -EINVAL;
    unpackBytes(value, count, m_registers.data() + reg);
    return Ok;
}

VendorControl::Result InputButtonControl::readPendingEvents()
{
    constexpr int recordSize = sizeof(input_event);
    char buffer[recordsPerRead * sizeof(input_event)];
    for (int reads = 0; reads < readsPerPoll; ++reads) {
        const int kept = m_partialEvent.size();
        std::memcpy(buffer, m_partialEvent.constData(), kept);
        const ssize_t read = ::read(descriptor(), buffer + kept, sizeof(buffer) - kept);
        if (read < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return Ok;
            return -errno; // ENODEV: the camera has gone
        }
        if (read == 0)
            return Ok; // a pipe without writer or the end of a file standing for the node

        const int available = kept + int(read);
        const int complete = available - available % recordSize;
        for (int offset = 0; offset < complete; offset += recordSize) {
            input_event event;
            std::memcpy(&event, buffer + offset, recordSize);
            if (event.type == EV_KEY && event.code == KEY_CAMERA && event.value == pressed)
                m_registers[ButtonRegister] |= ButtonLatch;
        }
        m_partialEvent = QByteArray(buffer + complete, available - complete);
    }
    return Ok;
}

bool InputButtonControl::inRange(int reg, int count)
{
    return reg >= 0 && count > 0
           && reg + count <= int(std::tuple_size<decltype(m_registers)>::value);
}
