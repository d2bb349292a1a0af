/*
 * Turns the live picture into a saved photo. take works out the photo's resolution from the
 * magnification, gives up with a message when PhotoResolution says that value does not hold, and
 * hands the picture, its resolution, the photo folder, the extension and the time to the capture
 * writer. The writer's callback passes what was written to list. When write itself returns false,
 * take builds a Written with an empty base and the error, so both failures end in the failure box
 * instead of the photo list.
 */
#include "photocapture.h"

#include "capturefailurebox.h"
#include "errorbox.h"
#include "globelsettings.h"
#include "photoresolution.h"
#include "photoview.h"
#include "waitcursor.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>

PhotoCapture::PhotoCapture(CaptureWriter *writer, PhotoView *photoList, CaptureFailureBox *failures,
                           QWidget *window)
    : writer(writer)
    , photoList(photoList)
    , failures(failures)
    , window(window)
{ }

void PhotoCapture::take(const QImage &picture, const QString &magnificationText)
{
    const float magnification = magnificationText.toFloat();
    // toFloat gives 0 for text that is no number, so "abc" and "0.8" both take 0.5.
    const float factor = magnification >= 1 ? magnification : 0.5f;
    // Rather no photo than one whose resolution wraps round into a wrong calibration.
    const double dotsPerMeterX
        = PhotoResolution::photoDotsPerMeter(picture.dotsPerMeterX(), factor);
    const double dotsPerMeterY
        = PhotoResolution::photoDotsPerMeter(picture.dotsPerMeterY(), factor);
    if (!PhotoResolution::holds(dotsPerMeterX) || !PhotoResolution::holds(dotsPerMeterY)) {
        ErrorBox::show(
            window, QCoreApplication::translate("MainWindow", "Magnification"),
            PhotoResolution::tooHighMessage(magnification, PhotoResolution::highestMagnification())
                + QLatin1Char('\n')
                + QCoreApplication::translate("MainWindow", "The photo was not taken."));
        return;
    }

    const QString folder = GlobelSettings::instance()->getPhotoDirectory();
    QString error;
    // The resolution goes in as whole dots per meter, cut off by int().
    if (!writer->write(
            {picture,
             QSize(int(dotsPerMeterX), int(dotsPerMeterY)),
             folder,
             {QStringLiteral(".jpg")},
             QDateTime::currentDateTime()},
            [this](const CaptureWriter::Written &written) { list(written); }, &error))
        list({folder, QString(), error});
}

void PhotoCapture::list(const CaptureWriter::Written &written)
{
    // A photo that could not be written does not go into the list.
    if (written.base.isEmpty()) {
        failures->show(
            QCoreApplication::translate("MainWindow", "The photo could not be saved in %1: %2")
                .arg(QDir::toNativeSeparators(written.folder), written.error));
        return;
    }
    // The writer names the photo without its extension; the .jpg asked for in take is put back
    // here.
    const QString fileName = written.base + QStringLiteral(".jpg");
    qDebug() << fileName;

    // The wait cursor shows while the list adds the file and goes when wait leaves scope.
    const WaitCursor wait;
    photoList->addFile(fileName);
}
