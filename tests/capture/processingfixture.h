#ifndef PROCESSINGFIXTURE_H
#define PROCESSINGFIXTURE_H

#include "framemailbox.h"
#include "framequeue.h"
#include "timedprocessingthread.h"

#include <QImage>
#include <QObject>
#include <QRect>
#include <QSignalSpy>
#include <QString>
#include <QTemporaryDir>

#include <opencv2/core.hpp>

#include <memory>

Q_DECLARE_METATYPE(cv::Mat)

// The base of a test class whose cases drive one processing thread: its frame
// queue, its start at a view size, a frame pushed and its picture taken, the
// flags and tasks the window sends, and a scratch folder for its recordings.
// The thread is stopped and gone at each case's end.
class ProcessingFixture : public QObject
{
    Q_OBJECT

protected:
    static const cv::Scalar grey; // blue, green, red
    static cv::Mat greyFrame(int width, int height);

    void start(int width, int height);
    // Pushes one frame and waits for the picture made of it.
    QImage process(const cv::Mat &frame);
    void sendFlags(bool dateTimeOn);
    void sendTask(const QRect &box, bool set, bool reset);
    QString videoFile(const QString &name) const;

    std::unique_ptr<FrameQueue> queue;
    std::unique_ptr<TimedProcessingThread> thread;
    FrameMailbox::Frame shown; // the last picture taken by process()
    std::unique_ptr<QSignalSpy> status;
    QTemporaryDir folder;

private slots:
    void init();
    void cleanup();
};

#endif // PROCESSINGFIXTURE_H
