/*
 * Turns a device-table JSON file into device entries, all or nothing. The constructor opens and
 * parses the file, then hands each entry to readEntry, which fills a category and a VideoDevice or
 * writes why the entry is bad. One bad entry clears every entry read before it, so isValid() stays
 * false and devices() returns empty lists. resolvePath anchors relative paths at the table's
 * folder, which the constructor takes once.
 */
#include "devicetablereader.h"

#include "deviceslog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace {

// Absent and null both mean a text that cannot be read; "" is a readable empty text.
bool readText(const QJsonObject &entry, const QString &key, QString *text)
{
    const QJsonValue value = entry.value(key);
    if (value.isUndefined() || value.isNull()) {
        *text = QString();
        return true;
    }
    // A key that holds a number, boolean, array or object is the one failure here; the caller
    // turns it into an error for the whole entry.
    if (!value.isString())
        return false;
    *text = value.toString();
    // Where toString() gives a null text for "", it becomes a non-null empty text, so that ""
    // stays apart from the null that means unreadable.
    if (text->isNull())
        *text = QLatin1String("");
    return true;
}

} // namespace

// The folder comes from the path even when the file cannot be opened; every early return below
// leaves m_valid false and no entries.
DeviceTableReader::DeviceTableReader(const QString &tableFile)
    : m_tableFolder(QFileInfo(tableFile).absolutePath())
{
    QFile file(tableFile);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(devicesLog, "Device table %s cannot be read (%s); no devices.",
                  qPrintable(tableFile), qPrintable(file.errorString()));
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // fromJson gives a null document on a parse error, and the error's offset tells where in the
    // file parsing stopped.
    if (document.isNull()) {
        qCWarning(devicesLog, "Device table %s is not valid JSON (%s at offset %d); no devices.",
                  qPrintable(tableFile), qPrintable(parseError.errorString()), parseError.offset);
        return;
    }
    // A document holding an array has an empty object(), so the lookup gives undefined there and
    // the isArray test fails as well.
    const QJsonValue list = document.object().value(QStringLiteral("devices"));
    if (!document.isObject() || !list.isArray()) {
        qCWarning(devicesLog, "Device table %s has no \"devices\" list; no devices.",
                  qPrintable(tableFile));
        return;
    }

    const QJsonArray entries = list.toArray();
    for (int i = 0; i < entries.size(); ++i) {
        // Defaults only: readEntry sets the category on success, and on failure both are thrown
        // away.
        VideoDeviceLayer::Category category = VideoDeviceLayer::Category::VideoInput;
        VideoDevice device;
        // The reason a non-object entry reports; readEntry writes its own reason in its place.
        QString error = QStringLiteral("not an object");
        if (!entries.at(i).isObject()
            || !readEntry(entries.at(i).toObject(), &category, &device, &error)) {
            qCWarning(devicesLog, "Device table %s, entry %d: %s; no devices.",
                      qPrintable(tableFile), i, qPrintable(error));
            // Entries accepted before the bad one are dropped, so a partly valid table gives no
            // devices at all.
            m_entries.clear();
            return;
        }
        m_entries.append({category, device});
    }
    // Reached only when every entry was read; an empty list also counts as valid.
    m_valid = true;
}

// The result keeps table order and is empty for a table that failed.
QList<VideoDevice> DeviceTableReader::devices(VideoDeviceLayer::Category category) const
{
    QList<VideoDevice> devices;
    for (const auto &entry : m_entries) {
        if (entry.first == category)
            devices.append(entry.second);
    }
    return devices;
}

bool DeviceTableReader::readEntry(const QJsonObject &entry, VideoDeviceLayer::Category *category,
                                  VideoDevice *device, QString *error) const
{
    // toString() gives an empty text for an absent key or a non-text value, so both fall to the
    // videoInput default.
    const QString categoryName = entry.value(QStringLiteral("category")).toString();
    if (categoryName.isEmpty() || categoryName == QLatin1String("videoInput")) {
        *category = VideoDeviceLayer::Category::VideoInput;
    } else if (categoryName == QLatin1String("receiver")) {
        *category = VideoDeviceLayer::Category::Receiver;
    } else {
        *error = QStringLiteral("unknown category \"%1\"").arg(categoryName);
        return false;
    }

    // Each pair ties a JSON key to the field it fills; the first key that fails ends the entry.
    for (const auto &text : {qMakePair(QStringLiteral("devicePath"), &device->devicePath),
                             qMakePair(QStringLiteral("friendlyName"), &device->friendlyName),
                             qMakePair(QStringLiteral("description"), &device->description)}) {
        if (!readText(entry, text.first, text.second)) {
            *error = QStringLiteral("\"%1\" is neither a text nor null").arg(text.first);
            return false;
        }
    }
    // toBool() is false for an absent or non-boolean value, so only a literal true marks the
    // properties unreadable.
    device->propertiesReadable = !entry.value(QStringLiteral("propertiesUnreadable")).toBool();

    static const QList<QPair<QString, VideoDevice::SourceKind>> kinds
        = {{QStringLiteral("none"), VideoDevice::SourceKind::None},
           {QStringLiteral("v4l2"), VideoDevice::SourceKind::V4l2Node},
           {QStringLiteral("file"), VideoDevice::SourceKind::VideoFile},
           {QStringLiteral("sequence"), VideoDevice::SourceKind::ImageSequence},
           {QStringLiteral("pipeline"), VideoDevice::SourceKind::GStreamerPipeline}};
    // An absent or non-text sourceKind reads as "none".
    const QString kindName
        = entry.value(QStringLiteral("sourceKind")).toString(QStringLiteral("none"));
    const auto kind = std::find_if(kinds.begin(), kinds.end(),
                                   [&](const auto &known) { return known.first == kindName; });
    if (kind == kinds.end()) {
        *error = QStringLiteral("unknown source kind \"%1\"").arg(kindName);
        return false;
    }
    device->sourceKind = kind->second;
    const QString source = entry.value(QStringLiteral("source")).toString();
    // For example, "sourceKind": "file" without a "source" fails here, while "none" accepts a
    // missing source, which resolvePath turns into a null text.
    if (device->sourceKind != VideoDevice::SourceKind::None && source.isEmpty()) {
        *error = QStringLiteral("source kind \"%1\" without a source").arg(kindName);
        return false;
    }
    // A pipeline is kept as written because it is no path; any other source, such as "clips/a.mp4"
    // in a table at /t, becomes /t/clips/a.mp4.
    device->source = device->sourceKind == VideoDevice::SourceKind::GStreamerPipeline
                         ? source
                         : resolvePath(source);

    const QJsonValue frameRate = entry.value(QStringLiteral("frameRate"));
    if (!frameRate.isUndefined()) {
        // A non-number fails here, as does any number whose toInt() is below 1; an absent key
        // keeps the default of 30.
        if (!frameRate.isDouble() || frameRate.toInt() < 1) {
            *error = QStringLiteral("\"frameRate\" is not a whole number of at least 1");
            return false;
        }
        device->frameRate = frameRate.toInt();
    }
    // An absent register file or button node resolves to a null text, meaning there is none.
    device->registerFile = resolvePath(entry.value(QStringLiteral("registerFile")).toString());
    device->buttonEventNode
        = resolvePath(entry.value(QStringLiteral("buttonEventNode")).toString());
    return true;
}

QString DeviceTableReader::resolvePath(const QString &path) const
{
    // Null, not the table's folder, so that an absent path stays absent.
    if (path.isEmpty())
        return QString();
    // An absolute path passes through absoluteFilePath unchanged; cleanPath then folds "." and
    // ".." parts, so "../x" from the folder /t/u gives /t/x.
    return QDir::cleanPath(QDir(m_tableFolder).absoluteFilePath(path));
}
