#ifndef CAPTUREFILE_H
#define CAPTUREFILE_H

#include <QString>
#include <QStringList>

#include <functional>

class QDateTime;
class QImage;

// The files of a capture: named after the moment of capture, never written
// through a link or over anything already there, and either complete or not
// there at all.
class CaptureFile
{
public:
    // folder + "/" + the moment taken to the millisecond ("yyMMddhhmmsszzz"),
    // or the next millisecond for which the base with each suffix names
    // nothing, not even a link that leads nowhere.
    static QString freeBaseName(const QString &folder, const QStringList &suffixes,
                                const QDateTime &taken);

    // Saves the picture as a JPEG named by a free base name of the folder
    // from the moment taken and ".jpg", the other suffixes being free as
    // well, and returns that base. Safe on any thread, also beside another save.
    // The picture is written to a temporary file beside it and moved into
    // place only when complete, never over a file that appeared meanwhile.
    // A folder that is missing is made first. On failure nothing is left
    // behind and the result is empty, with the reason in *error (the system's
    // own where one of its calls failed).
    static QString saveJpeg(const QImage &image, const QString &folder, const QStringList &suffixes,
                            const QDateTime &taken, QString *error);

    // Makes the folder, and those above it that are missing; false, with the system's reason in
    // *error, when it cannot be made or is no folder. saveJpeg does this as well.
    static bool prepareFolder(const QString &folder, QString *error);

    // While set, called on the saving thread before each picture is written:
    // lets a test hold a write up.
    static void setBeforeWriting(std::function<void()> hook);
};

#endif // CAPTUREFILE_H
