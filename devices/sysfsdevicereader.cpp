#include "sysfsdevicereader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <climits>

#include <linux/input-event-codes.h>

namespace {

// The entries of a class folder named prefix + number, in the order of their numbers.
QStringList numberedEntries(const QDir &classDir, const QString &prefix)
{
    const QRegularExpression pattern(QStringLiteral("^%1(\\d+)$").arg(prefix));
    QList<QPair<int, QString>> entries;
    for (const QString &entry : classDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch match = pattern.match(entry);
        if (match.hasMatch())
            entries.append({match.captured(1).toInt(), entry});
    }
    std::sort(entries.begin(), entries.end());
    QStringList names;
    for (const auto &entry : qAsConst(entries))
        names.append(entry.second);
    return names;
}

} // namespace

SysfsDeviceReader::SysfsDeviceReader(const QString &sysfsRoot, const QString &devRoot)
    : m_sysfsRoot(sysfsRoot)
    , m_devRoot(devRoot)
{ }

QList<VideoDevice> SysfsDeviceReader::videoInputDevices() const
{
    const QDir classDir(m_sysfsRoot + QStringLiteral("/class/video4linux"));
    QList<VideoDevice> devices;
    for (const QString &node : numberedEntries(classDir, QStringLiteral("video"))) {
        const QString folder = classDir.filePath(node);
        // Only a device's first node captures; uvcvideo adds a metadata node with index 1.
        const QString index = readAttribute(folder + QStringLiteral("/index"));
        if (!index.isNull() && index.toInt() != 0)
            continue;
        VideoDevice device = readNode(folder, node);
        device.sourceKind = VideoDevice::SourceKind::V4l2Node;
        device.source = m_devRoot + QLatin1Char('/') + node;
        devices.append(device);
    }
    return devices;
}

QList<VideoDevice> SysfsDeviceReader::receiverDevices() const
{
    const QDir classDir(m_sysfsRoot + QStringLiteral("/class/dvb"));
    const QRegularExpression nodePattern(QStringLiteral("^dvb(\\d+)\\.frontend(\\d+)$"));

    struct Node
    {
        int adapter;
        int frontend;
        QString name;
        bool operator<(const Node &other) const
        {
            return adapter != other.adapter ? adapter < other.adapter : frontend < other.frontend;
        }
    };
    QList<Node> nodes;
    for (const QString &entry : classDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch match = nodePattern.match(entry);
        if (match.hasMatch())
            nodes.append({match.captured(1).toInt(), match.captured(2).toInt(), entry});
    }
    std::sort(nodes.begin(), nodes.end());

    QList<VideoDevice> devices;
    for (const Node &node : qAsConst(nodes)) {
        VideoDevice device = readNode(classDir.filePath(node.name), node.name);
        // Frontends rarely have a name attribute; they go by their USB device's name.
        if (device.friendlyName.isNull())
            device.friendlyName = device.description;
        // Frontends carry no frames for OpenCV; the node is named for reference only.
        device.source
            = QStringLiteral("%1/dvb/adapter%2/frontend%3")
                  .arg(m_devRoot, QString::number(node.adapter), QString::number(node.frontend));
        devices.append(device);
    }
    return devices;
}

VideoDevice SysfsDeviceReader::readNode(const QString &nodeFolder, const QString &nodeName) const
{
    VideoDevice device;
    // Every class device has a uevent attribute; one that cannot be read is a
    // node whose properties cannot be read at all.
    if (readAttribute(nodeFolder + QStringLiteral("/uevent")).isNull()) {
        device.propertiesReadable = false;
        return device;
    }

    device.friendlyName = readAttribute(nodeFolder + QStringLiteral("/name"));
    const UsbParent usb = usbParentOf(nodeFolder);
    if (usb.folder.isEmpty()) {
        const QString parent
            = QFileInfo(nodeFolder + QStringLiteral("/device")).canonicalFilePath();
        device.devicePath
            = QStringLiteral("\\\\?\\v4l#%1#%2").arg(QFileInfo(parent).fileName(), nodeName);
        return device;
    }

    // The form of a Windows device path, so that the camera search finds
    // "VID_1871&PID_7670" in it once it is upper-cased.
    device.devicePath
        = QStringLiteral("\\\\?\\usb#vid_%1&pid_%2#%3#%4")
              .arg(usb.vendorId, usb.productId, QFileInfo(usb.folder).fileName(), nodeName);
    device.description = readAttribute(usb.folder + QStringLiteral("/product"));
    device.buttonEventNode = buttonEventNodeFor(usb.folder);
    return device;
}

SysfsDeviceReader::UsbParent SysfsDeviceReader::usbParentOf(const QString &nodeFolder) const
{
    QString folder = QFileInfo(nodeFolder + QStringLiteral("/device")).canonicalFilePath();
    const QString root = QFileInfo(m_sysfsRoot).canonicalFilePath();
    while (!folder.isEmpty() && folder != root && folder != QStringLiteral("/")) {
        const QString vendor = readAttribute(folder + QStringLiteral("/idVendor"));
        const QString product = readAttribute(folder + QStringLiteral("/idProduct"));
        if (!vendor.isNull() && !product.isNull())
            return {folder, vendor.toLower(), product.toLower()};
        folder = QFileInfo(folder).path();
    }
    return {};
}

QString SysfsDeviceReader::buttonEventNodeFor(const QString &usbFolder) const
{
    const QDir inputDir(m_sysfsRoot + QStringLiteral("/class/input"));
    for (const QString &event : numberedEntries(inputDir, QStringLiteral("event"))) {
        const QString eventFolder = inputDir.filePath(event);
        // eventN/device is the inputX folder that holds the capabilities.
        const QString keys
            = readAttribute(eventFolder + QStringLiteral("/device/capabilities/key"));
        if (keys.isNull() || !hasCameraKey(keys))
            continue;
        if (usbParentOf(eventFolder + QStringLiteral("/device")).folder == usbFolder)
            return m_devRoot + QStringLiteral("/input/") + event;
    }
    return QString();
}

QString SysfsDeviceReader::readAttribute(const QString &file)
{
    QFile attribute(file);
    if (!attribute.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = attribute.readAll();
    if (attribute.error() != QFileDevice::NoError)
        return QString();
    // The kernel ends each value with one newline; spaces are part of a name.
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    QString text = QString::fromUtf8(bytes);
    if (text.isNull())
        text = QLatin1String("");
    return text;
}

bool SysfsDeviceReader::hasCameraKey(const QString &keyBitmap)
{
    // The kernel prints the bitmap as hex words of its long, highest word first.
    const QStringList words = keyBitmap.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    constexpr int bitsPerWord = sizeof(unsigned long) * CHAR_BIT;
    const int wordIndex = KEY_CAMERA / bitsPerWord;
    if (wordIndex >= words.size())
        return false;
    bool ok = false;
    const unsigned long long word = words.at(words.size() - 1 - wordIndex).toULongLong(&ok, 16);
    return ok && (word >> (KEY_CAMERA % bitsPerWord)) & 1;
}
