#ifndef RECORDINGNOTE_H
#define RECORDINGNOTE_H

#include <QString>
#include <QStringList>

// The recordings that are open, or closed but not yet in the saved video list, noted in a file
// beside the list files (in the list files' form), so that a recording cut off by a kill, a
// crash or a power loss can be listed at the next start. A recording is noted before its file
// is made and forgotten once the saved list holds it.
class RecordingNote
{
public:
    explicit RecordingNote(const QString &fileName);

    // The application data folder's note, beside the list files.
    static QString defaultFileName();

    QStringList recordings() const;
    // Notes the recording's file; false, with the reason in *error, when the note could not be
    // written.
    bool add(const QString &videoFile, QString *error);
    // Forgets the recordings; the note goes when none is left.
    void remove(const QStringList &videoFiles);

    // What is found at the start of the noted recordings: those whose AVI holds a whole frame
    // are to be listed; one that holds none is no recording, and goes with its still and from
    // the note. Any other file is left as it is: a noted file that is gone, not a regular file,
    // or no AVI is only forgotten.
    struct Found
    {
        QStringList toList;
        QStringList removed;
    };
    Found takeStock();

private:
    bool write(const QStringList &videoFiles, QString *error);

    QString fileName;
};

#endif // RECORDINGNOTE_H
