#ifndef STANDINCAMERA_H
#define STANDINCAMERA_H

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QSize>
#include <QString>

// A stand-in microscope as the window sees one: a test-picture pipeline that
// is rebuilt at the size asked of it, or a looped image sequence of colour
// bars that keeps its own size. A convenience over DeviceTable.
struct StandInCamera
{
    bool takesAskedSize = false;
    bool opens = true; // false: found by the search, but nothing to open
    QSize size{320, 240}; // of the image sequence
    QString pattern = QStringLiteral("smpte"); // of the pipeline's test picture
    QString registerFile; // empty: the camera has no registers

    // The camera's entry as the number-th of a table in tableFolder; an image
    // sequence is written into that folder.
    QJsonObject entry(const QString &tableFolder, int number) const;

    // Writes a table of the cameras (none: an empty table) to tableFile and
    // points the device layer at it.
    static bool use(const QString &tableFile, const QList<StandInCamera> &cameras);
};

Q_DECLARE_METATYPE(StandInCamera)

#endif // STANDINCAMERA_H
