#ifndef DEVICETABLE_H
#define DEVICETABLE_H

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Device tables for tests: the entries a table lists in place of the machine's
// devices, written to a file that CAMDESK_DEVICE_TABLE names, so that every
// device listing in the process sees them from then on.
namespace DeviceTable {

// A stand-in microscope: a USB path with one of the microscope's ids (number
// keeps the paths of several apart), the name the snapshot library answers to,
// and a source of the given kind ("pipeline", "file", "sequence", "v4l2" or "none").
QJsonObject microscope(const QString &sourceKind, const QString &source = QString(),
                       int number = 0);

// Writes a table of the entries (none: an empty table) to file, making its
// folder, and points the device layer at it. A table that cannot be written
// fails the running test.
bool use(const QString &file, const QJsonArray &entries);

// Points the device layer at file as it stands: a hand-written, broken or missing table.
void useFile(const QString &file);

// Back to the machine's own devices.
void clear();

} // namespace DeviceTable

#endif // DEVICETABLE_H
