/*
 * Writes, reads and links files for tests, and builds JPEG bytes with a forged size or a
 * resolution to read back. A helper that cannot make its file records a Qt Test failure naming the
 * path and returns false, so the caller can wrap the call in QVERIFY to end the test there.
 * Reading does not fail the test: it returns empty bytes.
 */
#include "testfiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>

namespace {

// Records the failure with the path put in for %1, and returns false so a caller can write return
// fail(...).
bool fail(const QString &what, const QString &path)
{
    QTest::qFail(qPrintable(what.arg(path)), __FILE__, __LINE__);
    return false;
}

} // namespace

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // The parent folders are made first, so one call can write deep into a tree that is not there
    // yet.
    if (!QDir().mkpath(QFileInfo(path).path()))
        return fail(QStringLiteral("cannot make the folder of %1"), path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QStringLiteral("cannot write %1"), path);
    // A short write counts as a failure, even though the file was opened.
    if (file.write(bytes) != bytes.size())
        return fail(QStringLiteral("%1 was written short"), path);
    return true;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool makeLink(const QString &target, const QString &link)
{
    const QString folder = QFileInfo(link).path();
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("cannot make the folder of %1"), link);
    // The target is made relative to the link's folder, so the tree can be moved or pointed at
    // from another root and its links still resolve.
    if (!QFile::link(QDir(folder).relativeFilePath(target), link))
        return fail(QStringLiteral("cannot link %1"), link);
    return true;
}

QByteArray jpegClaiming(const QSize &size)
{
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "JPG");
    // The baseline frame header: marker, length, precision, height, width.
    const int frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    if (frame < 0) {
        QTest::qFail("the JPEG writer wrote no baseline frame header", __FILE__, __LINE__);
        return QByteArray();
    }
    // Each dimension is split into a high and a low byte: a height of 480 (0x01E0) becomes 0x01
    // then 0xE0.
    bytes[frame + 5] = char(size.height() >> 8);
    bytes[frame + 6] = char(size.height() & 0xFF);
    bytes[frame + 7] = char(size.width() >> 8);
    bytes[frame + 8] = char(size.width() & 0xFF);
    // The actual picture stays 16x16; zero bytes are appended so the file is a few kilobytes long.
    return bytes + QByteArray(4096, '\0');
}

QPoint jpegResolutionRoundTrip(int dotsPerMeterX, int dotsPerMeterY)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::gray);
    image.setDotsPerMeterX(dotsPerMeterX);
    image.setDotsPerMeterY(dotsPerMeterY);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    // The image is decoded from the same bytes it was saved to, so the result shows only what the
    // JPEG round trip keeps.
    const QImage back = QImage::fromData(bytes, "JPG");
    return QPoint(back.dotsPerMeterX(), back.dotsPerMeterY());
}
