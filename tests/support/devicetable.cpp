/*
 * Builds device-table entries and installs a table for the device layer by writing it as JSON and
 * setting the environment variable that VideoDeviceLayer reads. use writes the table and then
 * points at it, useFile only points, and clear removes the variable.
 */
#include "devicetable.h"

#include "testfiles.h"
#include "videodevicelayer.h"

#include <QFile>
#include <QJsonDocument>

namespace DeviceTable {

QJsonObject microscope(const QString &sourceKind, const QString &source, int number)
{
    // The %1 in the path takes number, so microscope("file", path, 2) gives a path ending in
    // "test2#video".
    QJsonObject entry{{QStringLiteral("devicePath"),
                       QStringLiteral("\\\\?\\usb#vid_1871&pid_7670#test%1#video").arg(number)},
                      {QStringLiteral("friendlyName"), QStringLiteral("USB 2861 Device")},
                      {QStringLiteral("description"), QStringLiteral("Test microscope")},
                      {QStringLiteral("sourceKind"), sourceKind}};
    // A null source leaves the key out, while an empty but non-null string still writes "source":
    // "".
    if (!source.isNull())
        entry.insert(QStringLiteral("source"), source);
    return entry;
}

bool use(const QString &file, const QJsonArray &entries)
{
    const QByteArray json
        = QJsonDocument(QJsonObject{{QStringLiteral("devices"), entries}}).toJson();
    // When the write fails, the variable keeps whatever it held before.
    if (!writeFile(file, json))
        return false;
    useFile(file);
    return true;
}

void useFile(const QString &file)
{
    qputenv(VideoDeviceLayer::DeviceTableVariable, QFile::encodeName(file));
}

void clear()
{
    qunsetenv(VideoDeviceLayer::DeviceTableVariable);
}

} // namespace DeviceTable
