#include "videorecordings.h"

#include "mainwindowlog.h"
#include "photoview.h"
#include "processingthread.h"
#include "waitcursor.h"

#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <utility>

VideoRecordings::VideoRecordings(CaptureWriter *writer, PhotoView *videoList)
    : writer(writer)
    , videoList(videoList)
    , recordingNote(RecordingNote::defaultFileName())
{
    connect(videoList, &PhotoView::listSaved, this,
            [this] { recordingNote.remove(std::exchange(recordingsToForget, {})); });
}

VideoRecordings::~VideoRecordings() = default;

// A recording cut off by a kill, a crash or a power loss plays up to where it was cut off: it is
// listed as if it had been stopped then. Only noted recordings are looked at.
void VideoRecordings::listCutOff()
{
    const RecordingNote::Found found = recordingNote.takeStock();
    for (const QString &videoFile : found.removed)
        qCDebug(mainwindowLog) << "Recording without a frame removed:" << videoFile;
    for (const QString &videoFile : found.toList) {
        qCDebug(mainwindowLog) << "Recording cut off listed:" << videoFile;
        // Killed after the list was saved with it, but before its note went.
        if (videoList->addFileOnce(videoFile))
            recordingsToForget << videoFile;
        else
            recordingNote.remove({videoFile});
    }
}

void VideoRecordings::start(const QImage &still, const QString &folder, ProcessingThread *recorder)
{
    const quint64 number = ++startsMade;
    QString error;
    const bool writing = writer->write(
        {still,
         std::nullopt,
         folder,
         {QStringLiteral(".jpg"), QStringLiteral(".avi")},
         QDateTime::currentDateTime()},
        [this, number](const CaptureWriter::Written &written) { stillWritten(number, written); },
        &error);
    if (!writing) {
        emit failed(folder, error);
        return;
    }
    stillsInWriting.append({number, recorder, false});
}

void VideoRecordings::stillWritten(quint64 number, const CaptureWriter::Written &written)
{
    const auto found
        = std::find_if(stillsInWriting.begin(), stillsInWriting.end(),
                       [number](const Start &start) { return start.number == number; });
    if (found == stillsInWriting.end())
        return;
    const Start start = *found;
    stillsInWriting.erase(found);
    if (written.base.isEmpty()) {
        emit failed(written.folder, written.error);
        return;
    }
    // The engine went while the still was being written: nothing was recorded, and nothing of
    // it stays.
    if (!start.recorder) {
        QFile::remove(written.base + QStringLiteral(".jpg"));
        return;
    }
    open(start, written);
}

void VideoRecordings::open(const Start &start, const CaptureWriter::Written &written)
{
    const QString videoFile = written.base + QStringLiteral(".avi");
    // Noted before its file is made, so that whatever cuts it off, the next start finds it.
    QString noteError;
    if (!recordingNote.add(videoFile, &noteError))
        qCWarning(mainwindowLog).noquote() << "The recording is not noted:" << noteError;
    // A start closes the recording that is open first, whether or not it opens its own.
    openFile.clear();
    // A recording that could not be opened leaves no still behind and
    // does not show Video as running.
    QString error;
    if (!start.recorder->startVideoRecording(videoFile, &error)) {
        recordingNote.remove({videoFile});
        QFile::remove(written.base + QStringLiteral(".jpg"));
        emit failed(written.folder, error);
        return;
    }
    openRecorder = start.recorder;
    openFile = videoFile;
    unreported.insert(videoFile);
    if (start.stopped)
        stop();
}

void VideoRecordings::stop()
{
    for (Start &start : stillsInWriting)
        start.stopped = true;
    if (openFile.isEmpty() || !openRecorder)
        return;
    openFile.clear();
    openRecorder->stopVideoRecording();
}

bool VideoRecordings::reportsPending() const
{
    return !unreported.isEmpty();
}

void VideoRecordings::closed(const QString &fileName)
{
    unreported.remove(fileName);
    // Stopped by the recorder itself (its disk full, say), or by the start of another.
    if (fileName == openFile)
        openFile.clear();
    if (!fileName.isEmpty()) {
        const WaitCursor wait;
        videoList->addFile(fileName);
        recordingsToForget << fileName;
    }
}
