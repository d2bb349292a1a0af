/*
 * Chooses how a listed device's vendor control is reached, from the paths the VideoDevice entry
 * names.
 */
#include "vendorcontrol.h"

#include "inputbuttoncontrol.h"
#include "registerfilecontrol.h"

#include <cerrno>

std::unique_ptr<VendorControl> VendorControl::query(const VideoDevice &device, Result *result)
{
    // Checked first, so a device naming both a register file and an event node is driven through
    // its register file.
    if (!device.registerFile.isEmpty())
        return RegisterFileControl::open(device.registerFile, result);
    if (!device.buttonEventNode.isEmpty())
        return InputButtonControl::open(device.buttonEventNode, result);
    *result = -ENOTSUP;
    // Reached only when neither path is named: the caller gets null, with -ENOTSUP in *result.
    return nullptr;
}
