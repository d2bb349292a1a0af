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
    if (player->state() != Phonon::PlayingState)
        player->play();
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

    const Phonon::MediaSource source = fileSource(urls.first().toLocalFile());
    dropList->append(source);
    probe->setCurrentSource(source);
    emit sourceDropped(source);

    player->stop();
    player->clearQueue();
    player->setCurrentSource(source);
    player->play();
    event->acceptProposedAction();
}
