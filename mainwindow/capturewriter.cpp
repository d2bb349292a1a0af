#include "capturewriter.h"

#include "capturefile.h"

#include <QFutureWatcher>
#include <QtConcurrent>

#include <algorithm>

CaptureWriter::CaptureWriter(QObject *parent)
    : QObject(parent)
{
    pool.setMaxThreadCount(1);
}

CaptureWriter::~CaptureWriter()
{
    pool.waitForDone();
}

bool CaptureWriter::write(const Capture &capture, Done done, QString *error)
{
    if (!CaptureFile::prepareFolder(capture.folder, error))
        return false;
    auto *watcher = new QFutureWatcher<Written>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] { handOn(watcher); });
    inWriting.append({watcher, std::move(done)});
    // Encoding, and the wait until the disk holds the picture, must not hold the window up.
    watcher->setFuture(QtConcurrent::run(&pool, [capture] {
        // Setting the resolution copies the frame, so it is done here too.
        QImage picture = capture.picture;
        if (capture.dotsPerMeter) {
            picture.setDotsPerMeterX(capture.dotsPerMeter->width());
            picture.setDotsPerMeterY(capture.dotsPerMeter->height());
        }
        Written written{capture.folder, QString(), QString()};
        written.base = CaptureFile::saveJpeg(picture, capture.folder, capture.suffixes,
                                             capture.taken, &written.error);
        return written;
    }));
    return true;
}

bool CaptureWriter::isWriting() const
{
    return !inWriting.isEmpty();
}

bool CaptureWriter::finish(int waitMs)
{
    const bool allWritten = pool.waitForDone(waitMs);
    const QList<Job> pending = inWriting;
    for (const Job &job : pending) {
        if (job.watcher->future().isFinished())
            handOn(job.watcher);
    }
    return allWritten;
}

void CaptureWriter::handOn(QFutureWatcher<Written> *watcher)
{
    // Handed on once, whether the write's end was noticed by the event loop or by finish.
    disconnect(watcher, nullptr, this, nullptr);
    const auto job = std::find_if(inWriting.begin(), inWriting.end(),
                                  [watcher](const Job &each) { return each.watcher == watcher; });
    if (job == inWriting.end())
        return;
    const Done done = job->done;
    inWriting.erase(job);
    watcher->deleteLater();
    done(watcher->result());
}
