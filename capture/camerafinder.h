#ifndef CAMERAFINDER_H
#define CAMERAFINDER_H

// Finds the microscope among the video-input devices by the USB ids in its
// device path. nameBuffer is an 8-bit text buffer of at least 260 bytes that
// the caller initialises; on success it holds the device's name. Returns the
// device number (the one the capture thread opens) or -1.
int findMicroscopeCamera(char *nameBuffer);

// One search over the video devices. Its life brackets the device layer's
// set-up count, so every pass of one search sees the same devices.
class CameraFinder
{
public:
    CameraFinder();
    ~CameraFinder();

    CameraFinder(const CameraFinder &) = delete;
    CameraFinder &operator=(const CameraFinder &) = delete;

    // One pass over the devices looking for idText in the upper-cased device
    // path. Returns the device number or -1.
    int findDeviceIndex(char *nameBuffer, const char *idText);
};

#endif // CAMERAFINDER_H
