#ifndef SYSFSDEVICEREADER_H
#define SYSFSDEVICEREADER_H

#include "videodevice.h"

#include <QList>
#include <QString>

// Lists the machine's devices from sysfs: the V4L2 video-capture nodes of
// class/video4linux and the DVB frontends of class/dvb. Both roots can point
// at a fixture tree, so everything here runs without hardware.
class SysfsDeviceReader
{
public:
    SysfsDeviceReader(const QString &sysfsRoot, const QString &devRoot);

    // videoN nodes by their numbers, without the nodes that cannot capture
    // (a camera's metadata node has an index other than 0).
    QList<VideoDevice> videoInputDevices() const;
    // dvbA.frontendB nodes by adapter and frontend number.
    QList<VideoDevice> receiverDevices() const;

private:
    struct UsbParent
    {
        QString folder; // canonical path of the USB device folder; empty when there is none
        QString vendorId; // four lower-case hex digits, as sysfs writes them
        QString productId;
    };

    VideoDevice readNode(const QString &nodeFolder, const QString &nodeName) const;
    UsbParent usbParentOf(const QString &nodeFolder) const;
    QString buttonEventNodeFor(const QString &usbFolder) const;

    static QString readAttribute(const QString &file);
    static bool hasCameraKey(const QString &keyBitmap);

    QString m_sysfsRoot;
    QString m_devRoot;
};

#endif // SYSFSDEVICEREADER_H
