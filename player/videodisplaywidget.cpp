#include "videodisplaywidget.h"

#include "mediacheck.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#include <phonon/MediaObject>

namespace {

// GStreamer's back end draws into an X11 overlay unless told otherwise. Where the X server has
// no video scaler, the overlay's sink asks for pictures of its window's size, and the back end
// takes that for the video's own size: the picture keeps the shape of the first window (a
// square the height of the picture area) and never grows with the window. Its widget renderer
// scales each picture into the widget with the video's aspect kept. The back end reads the mode
// once, when it is loaded, so it is set as the program loads, before any thread runs; a mode
// the user chose stays.
void chooseWidgetRenderer()
{
    if (qEnvironmentVariableIsEmpty("PHONON_GST_VIDEOMODE"))
        qputenv("PHONON_GST_VIDEOMODE", "software");
}
Q_CONSTRUCTOR_FUNCTION(chooseWidgetRenderer)

} // namespace

VideoDisplayWidget::VideoDisplayWidget(Phonon::MediaObject *player, Phonon::MediaObject *probe,
                                       QList<Phonon::MediaSource> *dropList, QWidget *parent)
    : Phonon::VideoWidget(parent)
    , player(player)
    , probe(probe)
    , dropList(dropList)
{
    setAcceptDrops(true);
    connect(this, &VideoDisplayWidget::displayInNormal, this, &VideoDisplayWidget::exitFullScreen);
    connect(this, &VideoDisplayWidget::displayInFullScreen, this,
            &VideoDisplayWidget::enterFullScreen);
}

void VideoDisplayWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (isFullScreen())
        emit displayInNormal();
    else
        emit displayInFullScreen();
}

// The video holds still while something is dragged over it.
void VideoDisplayWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (player->state() == Phonon::PlayingState)
        player->pause();
    event->acceptProposedAction();
}

void VideoDisplayWidget::dragMoveEvent(QDragMoveEvent *event)
{
    event->acceptProposedAction();
}

void VideoDisplayWidget::dragLeaveEvent(QDragLeaveEvent *event)
{
    resume();
    event->accept();
}

void VideoDisplayWidget::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (!data || !data->hasUrls())
        return;
    const QList<QUrl> urls = data->urls();
    if (urls.isEmpty())
        return;

    const QString file = urls.first().toLocalFile();
    const Phonon::MediaSource source = fileSource(file);
    const QString problem = MediaCheck::fileProblem(file);
    if (!problem.isEmpty()) {
        // Refused like a drag that left: the video that was held goes on.
        resume();
        emit sourceRefused(file.isEmpty() ? Phonon::MediaSource(urls.first()) : source, problem);
        event->ignore();
        return;
    }
    dropList->append(source);
    probe->setCurrentSource(source);
    emit sourceDropped(source);

    player->stop();
    player->clearQueue();
    player->setCurrentSource(source);
    player->play();
    event->acceptProposedAction();
}

// Whatever the state says: the pause the drag asked for may not have taken
// effect yet.
void VideoDisplayWidget::resume()
{
    player->play();
}
