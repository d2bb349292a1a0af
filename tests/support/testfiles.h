#ifndef TESTFILES_H
#define TESTFILES_H

#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <QString>

// Files that tests lay out by hand. A file or link that cannot be made fails
// the running test, naming the path.

// Writes bytes to path, replacing what was there; missing folders are made.
bool writeFile(const QString &path, const QByteArray &bytes);

// What path holds; empty when it cannot be read.
QByteArray readFile(const QString &path);

// A symbolic link at link to target, given relative to the link's folder as sysfs gives its links.
bool makeLink(const QString &target, const QString &link);

// A JPEG of a few kilobytes whose header claims the given size.
QByteArray jpegClaiming(const QSize &size);

// The dots per metre (x, y) that a JPEG written by Qt with these reads back with.
QPoint jpegResolutionRoundTrip(int dotsPerMeterX, int dotsPerMeterY);

#endif // TESTFILES_H
