#ifndef SYSFSTREE_H
#define SYSFSTREE_H

#include <QByteArray>
#include <QString>

// A small tree shaped like /sys, for the device layer pointed at it with
// VideoDeviceLayer::setSysfsRoot(): USB devices, their V4L2 nodes, input
// devices and DVB frontends, with the class links and parent links of the real one.
class SysfsTree
{
public:
    explicit SysfsTree(const QString &root);

    // A USB device's folder with its ids and, unless productName is null, its product name.
    QString usbDevice(const QString &name, const QByteArray &vendor, const QByteArray &product,
                      const QByteArray &productName);

    // A class device under parentFolder (for USB: its interface), listed in class/<className>;
    // an unreadable one has no uevent.
    QString classDevice(const QString &parentFolder, const QString &className, const QString &node,
                        bool readable = true);

    // A V4L2 node; a null name leaves the node without one.
    void videoNode(const QString &parentFolder, const QString &node, const QByteArray &name,
                   int index, bool readable = true);

    // An input device with its event node; keyBitmap is the device's capabilities/key.
    void inputNode(const QString &parentFolder, const QString &input, const QString &event,
                   const QByteArray &keyBitmap);

private:
    QString m_root;
};

#endif // SYSFSTREE_H
