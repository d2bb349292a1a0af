#ifndef DEVICETABLEREADER_H
#define DEVICETABLEREADER_H

#include "videodevice.h"
#include "videodevicelayer.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// Reads a device table: a JSON file whose entries stand for the machine's
// devices, so that the program and its tests run with stand-in cameras.
//
//   { "devices": [ { "category": "videoInput" | "receiver",   (default videoInput)
//                    "devicePath": text, "friendlyName": text, "description": text,
//                                  (absent or null: the text cannot be read)
//                    "propertiesUnreadable": true,             (default false)
//                    "sourceKind": "none" | "v4l2" | "file" | "sequence" | "pipeline",
//                    "source": path, pattern or pipeline,
//                    "frameRate": number,                      (default 30)
//                    "registerFile": path, "buttonEventNode": path }, ... ] }
//
// Relative paths (every source but a pipeline, the register file and the
// button node) are taken from the table's folder. A table that cannot be read
// or holds anything else gives a warning and no devices at all.
class DeviceTableReader
{
public:
    explicit DeviceTableReader(const QString &tableFile);

    bool isValid() const { return m_valid; }
    QList<VideoDevice> devices(VideoDeviceLayer::Category category) const;

private:
    bool readEntry(const QJsonObject &entry, VideoDeviceLayer::Category *category,
                   VideoDevice *device, QString *error) const;
    QString resolvePath(const QString &path) const;

    QString m_tableFolder;
    bool m_valid = false;
    QList<QPair<VideoDeviceLayer::Category, VideoDevice>> m_entries;
};

#endif // DEVICETABLEREADER_H
