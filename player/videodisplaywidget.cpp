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
