#ifndef VIDEORECORDINGS_H
#define VIDEORECORDINGS_H

#include "capturewriter.h"
#include "recordingnote.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

class PhotoView;
class ProcessingThread;

// The window's video recordings, and the one place that knows whether one is open. A recording
// starts once its still is on disk: the capture writer writes the still off the GUI thread, and
// then the processing thread opens the video beside it. A stop that comes while the still is
// being written is carried out as soon as the recording has started, so that every recording
// asked for is listed. Every recording is noted before its file is made and forgotten once the
// saved video list holds it, so that one that a kill, a crash or a power loss cut off is listed
// at the next start. Owned by the main window (unique_ptr).
class VideoRecordings : public QObject
{
    Q_OBJECT

public:
    VideoRecordings(CaptureWriter *writer, PhotoView *videoList);
    ~VideoRecordings() override;

    // Lists the recordings that an earlier run left cut off; once, at the start.
    void listCutOff();

    // Writes the still into the folder, named after now, and then has the recorder open the
    // video of the same base name. A folder that cannot be made fails at once.
    void start(const QImage &still, const QString &folder, ProcessingThread *recorder);
    // Stops the open recording, and those whose still is being written once they start.
    void stop();
    // Whether a recording was started or stopped whose stop has not been reported yet.
    bool reportsPending() const;

    // The processing thread's report of a stop, with the file it closed.
    void closed(const QString &fileName);

signals:
    // A recording that could not be started: its still or its video could not be written.
    void failed(const QString &folder, const QString &reason);

private:
    struct Start
    {
        quint64 number;
        QPointer<ProcessingThread> recorder;
        bool stopped;
    };
    void stillWritten(quint64 number, const CaptureWriter::Written &written);
    void open(const Start &start, const CaptureWriter::Written &written);

    CaptureWriter *writer;
    PhotoView *videoList;
    RecordingNote recordingNote;
    // Listed, but not yet in the saved video list: their note stays until it is.
    QStringList recordingsToForget;
    quint64 startsMade = 0;
    QList<Start> stillsInWriting; // in the order they were asked for
    QPointer<ProcessingThread> openRecorder;
    QString openFile; // the open recording; empty when none
    QSet<QString> unreported; // started, and their stop not reported yet
};

#endif // VIDEORECORDINGS_H
