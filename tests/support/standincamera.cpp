#include "standincamera.h"

#include "devicetable.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QPainter>

namespace {

// Eight frames of colour bars with a white block that moves from frame to frame.
QString writeImageSequence(const QString &folder, const QSize &size)
{
    QDir().mkpath(folder);
    const QColor bars[]
        = {Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue, Qt::black};
    for (int frame = 0; frame < 8; ++frame) {
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        // Rounded up so eight bars cover the width: 320 gives 40, and 321 gives 41, with the last
        // bar clipped at the edge.
        const int barWidth = (size.width() + 7) / 8;
        for (int bar = 0; bar < 8; ++bar)
            painter.fillRect(bar * barWidth, 0, barWidth, size.height(), bars[bar]);
        // The white block sits in the bottom quarter under bar number frame, so frame 3 starts at
        // x = 120 for a 320-wide image.
        painter.fillRect(frame * barWidth, size.height() * 3 / 4, barWidth, size.height() / 4,
                         Qt::white);
        painter.end();
        // Frame numbers are zero-padded to four digits, so frame 3 is 0003.png, which matches the
        // %04d pattern returned below.
        image.save(QStringLiteral("%1/%2.png").arg(folder).arg(frame, 4, 10, QLatin1Char('0')));
    }
    return folder + QStringLiteral("/%04d.png");
}

} // namespace

QJsonObject StandInCamera::entry(const QString &tableFolder, int number) const
{
    QJsonObject device;
    // A camera that does not open gets the kind "none" and an empty source, and only its number.
    if (!opens) {
        device = DeviceTable::microscope(QStringLiteral("none"), QString(), number);
    } else if (takesAskedSize) {
        // Only %1 is filled in here; {width} and {height} stay in the text as written.
        device = DeviceTable::microscope(
            QStringLiteral("pipeline"),
            QStringLiteral("videotestsrc is-live=true pattern=%1 ! video/x-raw,format=BGR,"
                           "width={width},height={height},framerate=30/1 ! appsink")
                .arg(pattern),
            number);
    } else {
        // The folder name carries the number and the size, so two cameras in one table never share
        // frames: camera 1 at 320x240 writes to frames1-320x240.
        const QString folder = QStringLiteral("%1/frames%2-%3x%4")
                                   .arg(tableFolder)
                                   .arg(number)
                                   .arg(size.width())
                                   .arg(size.height());
        device = DeviceTable::microscope(QStringLiteral("sequence"),
                                         writeImageSequence(folder, size), number);
        // Only the sequence kind gets an explicit frame rate; the pipeline text sets 30/1 itself.
        device.insert(QStringLiteral("frameRate"), 25);
    }
    // Added to every kind, including a camera that does not open.
    if (!registerFile.isEmpty())
        device.insert(QStringLiteral("registerFile"), registerFile);
    return device;
}

bool StandInCamera::use(const QString &tableFile, const QList<StandInCamera> &cameras)
{
    const QString tableFolder = QFileInfo(tableFile).absolutePath();
    QJsonArray entries;
    // Each entry's number is its index, so the table lists the cameras 0 to n-1 in list order; an
    // empty list writes an empty array.
    for (int number = 0; number < cameras.size(); ++number)
        entries.append(cameras.at(number).entry(tableFolder, number));
    return DeviceTable::use(tableFile, entries);
}
