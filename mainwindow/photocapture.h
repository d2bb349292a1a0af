#ifndef PHOTOCAPTURE_H
#define PHOTOCAPTURE_H

#include "capturewriter.h"

#include <QImage>
#include <QString>

class CaptureFailureBox;
class PhotoView;
class QWidget;

// Takes the photos: the live picture, with the capture magnification in its resolution, written
// into the photo folder by the capture writer and put into the photo list once it is on disk. A
// photo that could not be written is told of and not listed. Owned by the main window
// (unique_ptr, gone before the writer).
class PhotoCapture
{
public:
    // window: the parent of the boxes it shows.
    PhotoCapture(CaptureWriter *writer, PhotoView *photoList, CaptureFailureBox *failures,
                 QWidget *window);

    // A photo of the picture at the magnification the box's text gives; text that is not a
    // magnification of 1 or more takes half the picture's resolution.
    void take(const QImage &picture, const QString &magnificationText);

private:
    void list(const CaptureWriter::Written &written);

    CaptureWriter *writer;
    PhotoView *photoList;
    CaptureFailureBox *failures;
    QWidget *window;
};

#endif // PHOTOCAPTURE_H
