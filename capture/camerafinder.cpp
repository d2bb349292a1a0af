#include "camerafinder.h"

#include "videodevicelayer.h"

#include <cstring>

namespace {

// Device paths and names are handled in buffers of this size.
constexpr int textBufferSize = 260;

const char *const microscopeIds[] = {"VID_1871&PID_9650", "VID_1871&PID_7660", "VID_1871&PID_7670"};

// Narrows to 8-bit text (the low byte of each UTF-16 unit), cuts to 259
// characters and upper-cases ASCII letters.
void narrowUpper(const QString &text, char (&buffer)[textBufferSize])
{
    const int length = qMin(text.size(), textBufferSize - 1);
    for (int i = 0; i < length; ++i) {
        char c = static_cast<char>(text.at(i).unicode() & 0xff);
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        buffer[i] = c;
    }
    buffer[length] = '\0';
}

// The name is the friendly name, or the description when only that can be read.
bool readName(const VideoDevice &device, char (&buffer)[textBufferSize])
{
    if (!device.friendlyName.isNull()) {
        narrowUpper(device.friendlyName, buffer);
        return true;
    }
    if (!device.description.isNull()) {
        narrowUpper(device.description, buffer);
        return true;
    }
    return false;
}

} // namespace

int findMicroscopeCamera(char *nameBuffer)
{
    CameraFinder finder;
    for (const char *id : microscopeIds) {
        const int index = finder.findDeviceIndex(nameBuffer, id);
        if (index != -1)
            return index;
    }
    return -1;
}

CameraFinder::CameraFinder()
{
    VideoDeviceLayer::setUp();
}

CameraFinder::~CameraFinder()
{
    VideoDeviceLayer::tearDown();
}

int CameraFinder::findDeviceIndex(char *nameBuffer, const char *idText)
{
    VideoDeviceLayer::setUp();
    int result = -1;
    const bool haveId = idText && idText[0] != '\0';
    int counter = 0;
    const QList<VideoDevice> devices
        = VideoDeviceLayer::devices(VideoDeviceLayer::Category::VideoInput);
    for (const VideoDevice &device : devices) {
        if (!device.propertiesReadable)
            continue;
        char name[textBufferSize];
        const bool hasName = readName(device, name);
        if (!device.devicePath.isNull() && haveId) {
            char path[textBufferSize];
            narrowUpper(device.devicePath, path);
            if (std::strstr(path, idText)) {
                result = counter;
                if (hasName && nameBuffer)
                    std::strcpy(nameBuffer, name);
            }
        }
        // Matched or not: a device whose name contains the buffer's text ends
        // the pass. A name just copied contains itself.
        if (hasName && nameBuffer && nameBuffer[0] != '\0' && std::strstr(name, nameBuffer)) {
            result = counter;
            break;
        }
        ++counter;
    }
    VideoDeviceLayer::tearDown();
    return result;
}
