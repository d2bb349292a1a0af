/*
 * Keeps one process-wide device state behind a mutex: the set-up count, the snapshot taken by the
 * first setUp(), and the roots that tests may set. Every query goes through currentDevices, which
 * returns the snapshot inside a bracket and otherwise calls readDevices. readDevices reads the
 * table named by the environment variable when it is set, and sysfs under the configured roots
 * when it is not. Device numbers count only video inputs whose properties can be read.
 */
#include "videodevicelayer.h"

#include "devicetablereader.h"
#include "sysfsdevicereader.h"

#include <QFile>

#include <cerrno>
#include <mutex>

#include <fcntl.h>
#include <unistd.h>

namespace {

struct DeviceSet
{
    QList<VideoDevice> videoInputs;
    QList<VideoDevice> receivers;

    const QList<VideoDevice> &of(VideoDeviceLayer::Category category) const
    {
        return category == VideoDeviceLayer::Category::VideoInput ? videoInputs : receivers;
    }
};

struct LayerState
{
    std::mutex mutex;
    int setUpCount = 0;
    DeviceSet snapshot;
    QString sysfsRoot;
    QString devRoot;
};

LayerState &state()
{
    // Built on first use, so the state exists before any caller reaches it.
    static LayerState layerState;
    return layerState;
}

// Called with the state's mutex held.
DeviceSet readDevices(const LayerState &layer)
{
    const QString table = qEnvironmentVariable(VideoDeviceLayer::DeviceTableVariable);
    // A named table wins even when it cannot be read: the reader then gives empty lists, and sysfs
    // is not read.
    if (!table.isEmpty()) {
        const DeviceTableReader reader(table);
        return {reader.devices(VideoDeviceLayer::Category::VideoInput),
                reader.devices(VideoDeviceLayer::Category::Receiver)};
    }
    const SysfsDeviceReader reader(
        layer.sysfsRoot.isEmpty() ? QStringLiteral("/sys") : layer.sysfsRoot,
        layer.devRoot.isEmpty() ? QStringLiteral("/dev") : layer.devRoot);
    return {reader.videoInputDevices(), reader.receiverDevices()};
}

QList<VideoDevice> currentDevices(VideoDeviceLayer::Category category)
{
    LayerState &layer = state();
    std::lock_guard<std::mutex> locker(layer.mutex);
    // The list is returned by value, so callers keep it after tearDown() clears the snapshot.
    if (layer.setUpCount > 0)
        return layer.snapshot.of(category);
    return readDevices(layer).of(category);
}

} // namespace

void VideoDeviceLayer::setUp()
{
    LayerState &layer = state();
    std::lock_guard<std::mutex> locker(layer.mutex);
    // Only the outermost setUp() reads devices; nested calls only count.
    if (layer.setUpCount == 0)
        layer.snapshot = readDevices(layer);
    ++layer.setUpCount;
}

void VideoDeviceLayer::tearDown()
{
    LayerState &layer = state();
    std::lock_guard<std::mutex> locker(layer.mutex);
    // An unmatched tearDown() is ignored, so the count never drops below 0.
    if (layer.setUpCount == 0)
        return;
    if (--layer.setUpCount == 0)
        layer.snapshot = DeviceSet();
}

int VideoDeviceLayer::setUpCount()
{
    LayerState &layer = state();
    std::lock_guard<std::mutex> locker(layer.mutex);
    return layer.setUpCount;
}

QList<VideoDevice> VideoDeviceLayer::devices(Category category)
{
    return currentDevices(category);
}

VideoDevice VideoDeviceLayer::videoInputDevice(int deviceNumber)
{
    if (deviceNumber < 0)
        return VideoDevice();
    int number = 0;
    for (const VideoDevice &device : currentDevices(Category::VideoInput)) {
        // Unreadable devices take no number: with [readable, unreadable, readable], number 1 is
        // the third device.
        if (!device.propertiesReadable)
            continue;
        if (number == deviceNumber)
            return device;
        ++number;
    }
    return VideoDevice();
}

QString VideoDeviceLayer::openFailureReason(int deviceNumber)
{
    const VideoDevice device = videoInputDevice(deviceNumber);
    if (device.sourceKind != VideoDevice::SourceKind::V4l2Node)
        return QString();
    // O_NONBLOCK keeps the probe from waiting on the device; a node that opens is closed at once
    // and gives no reason.
    const int node = ::open(QFile::encodeName(device.source).constData(), O_RDWR | O_NONBLOCK);
    if (node < 0)
        return qt_error_string(errno);
    ::close(node);
    return QString();
}

void VideoDeviceLayer::setSysfsRoot(const QString &root)
{
    LayerState &layer = state();
    std::lock_guard<std::mutex> locker(layer.mutex);
    // Takes effect at the next read; a snapshot already taken keeps the devices read from the old
    // root.
    layer.sysfsRoot = root;
}

void VideoDeviceLayer::setDevRoot(const QString &root)
{
    LayerState &layer = state();
    std::lock_guard<std::mutex> locker(layer.mutex);
    layer.devRoot = root;
}
