/*
 * Lays out files and symbolic links under a chosen root, in the places and with the newline-ended
 * values that sysfs uses. A USB device folder is made first; class devices, video nodes and input
 * nodes are then hung under a folder the caller passes in. Each class device links back to its
 * parent and is listed under class/<name>.
 */
#include "sysfstree.h"

#include "testfiles.h"

#include <QDir>

SysfsTree::SysfsTree(const QString &root)
    : m_root(root)
{ }

QString SysfsTree::usbDevice(const QString &name, const QByteArray &vendor,
                             const QByteArray &product, const QByteArray &productName)
{
    // Every USB device goes under one fixed bus path below the root, so name alone tells devices
    // apart.
    const QString folder = m_root + QStringLiteral("/devices/pci0000:00/usb1/") + name;
    writeFile(folder + QStringLiteral("/idVendor"), vendor + '\n');
    writeFile(folder + QStringLiteral("/idProduct"), product + '\n');
    // Null and empty differ here: an empty but non-null name still writes a product file holding
    // only a newline.
    if (!productName.isNull())
        writeFile(folder + QStringLiteral("/product"), productName + '\n');
    return folder;
}

QString SysfsTree::classDevice(const QString &parentFolder, const QString &className,
                               const QString &node, bool readable)
{
    // The folder is named parent/className/node, and parent is given by the caller (for USB, the
    // interface folder).
    const QString folder = parentFolder + QLatin1Char('/') + className + QLatin1Char('/') + node;
    QDir().mkpath(folder);
    if (readable)
        writeFile(folder + QStringLiteral("/uevent"), "MAJOR=81\n");
    // Two links tie the node in: device points back at the parent, and class/<className>/<node>
    // points at the node folder.
    makeLink(parentFolder, folder + QStringLiteral("/device"));
    makeLink(folder, m_root + QStringLiteral("/class/") + className + QLatin1Char('/') + node);
    return folder;
}

void SysfsTree::videoNode(const QString &parentFolder, const QString &node, const QByteArray &name,
                          int index, bool readable)
{
    const QString folder = classDevice(parentFolder, QStringLiteral("video4linux"), node, readable);
    if (!name.isNull())
        writeFile(folder + QStringLiteral("/name"), name + '\n');
    // The index is written as decimal text, so 2 becomes "2\n".
    writeFile(folder + QStringLiteral("/index"), QByteArray::number(index) + '\n');
}

void SysfsTree::inputNode(const QString &parentFolder, const QString &input, const QString &event,
                          const QByteArray &keyBitmap)
{
    const QString inputFolder = parentFolder + QStringLiteral("/input/") + input;
    writeFile(inputFolder + QStringLiteral("/capabilities/key"), keyBitmap + '\n');
    makeLink(parentFolder, inputFolder + QStringLiteral("/device"));
    // The event node sits under the input device itself: input "input5" with event "event3" gives
    // .../input/input5/input/event3, listed at class/input/event3.
    classDevice(inputFolder, QStringLiteral("input"), event);
}
