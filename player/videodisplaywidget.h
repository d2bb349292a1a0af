#ifndef VIDEODISPLAYWIDGET_H
#define VIDEODISPLAYWIDGET_H

#include <QList>

#include <phonon/MediaSource>
#include <phonon/VideoWidget>

namespace Phonon {
class MediaObject;
}

// The player window's picture: a left double click toggles full screen, and a
// file dropped onto it plays in place of the current one. The media objects
// and the list of dropped files belong to the player window.
class VideoDisplayWidget : public Phonon::VideoWidget
{
    Q_OBJECT

public:
    VideoDisplayWidget(Phonon::MediaObject *player, Phonon::MediaObject *probe,
                       QList<Phonon::MediaSource> *dropList, QWidget *parent);

signals:
    void displayInNormal();
    void displayInFullScreen();
    // A dropped file, given to the probe and about to play.
    void sourceDropped(const Phonon::MediaSource &source);
    // A dropped file that may not be played, and why; the player goes on as before.
    void sourceRefused(const Phonon::MediaSource &source, const QString &reason);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void resume();

    Phonon::MediaObject *player;
    Phonon::MediaObject *probe;
    QList<Phonon::MediaSource> *dropList;
};

#endif // VIDEODISPLAYWIDGET_H
