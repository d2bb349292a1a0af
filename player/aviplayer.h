#ifndef AVIPLAYER_H
#define AVIPLAYER_H

#include <QList>
#include <QMainWindow>
#include <QString>

#include <phonon/MediaSource>
#include <phonon/phononnamespace.h>

class MediaCheck;
class PlaybackWatch;
class QAction;
class QGridLayout;
class QHBoxLayout;
class QLCDNumber;
class VideoDisplayWidget;

namespace Phonon {
class AudioOutput;
class MediaObject;
class SeekSlider;
} // namespace Phonon

// The player window of one video: Play, Pause and Stop, a seek slider and the
// elapsed time. It starts playing at once and deletes itself when closed. Its
// window kind and geometry live in settings stores of its own.
class AviPlayer : public QMainWindow
{
    Q_OBJECT

public:
    AviPlayer(QWidget *parent, const QString &path);
    ~AviPlayer() override;

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

signals:
    void changeMediaPlayerUI();

private slots:
    void addFiles();
    void about();
    void hasVideoInMediaObject(bool hasVideo);
    void hasVideoInMediaObject();
    void stateChanged(Phonon::State newState, Phonon::State oldState);
    void tick(qint64 time);
    void sourceChanged(const Phonon::MediaSource &source);
    void metaStateChanged(Phonon::State newState, Phonon::State oldState);
    void aboutToFinish();
    void tableClicked(int row, int column);
    void doresize();

private:
    void createActions();
    void buildLayout();
    void placeVideoView();
    // The video or the audio-only layout, stored as the player's type.
    void takeLayoutFor(bool hasVideo);
    bool playsRefusedSource() const;
    void reportUnplayable(const Phonon::MediaSource &source, const QString &reason);
    void dropFailedSource(const Phonon::MediaSource &source);

    void savePlayerType();
    void loadPlayerType();
    void saveAudioGeometry();
    void saveVideoGeometry();
    void loadAudioGeometry();
    void loadVideoGeometry();

    Phonon::SeekSlider *seekBar = nullptr;
    Phonon::MediaObject *player = nullptr;
    Phonon::MediaObject *probe = nullptr;
    Phonon::AudioOutput *audioSink = nullptr;
    VideoDisplayWidget *videoView = nullptr;
    QList<Phonon::MediaSource> dropList;
    QAction *playAct = nullptr;
    QAction *pauseAct = nullptr;
    QAction *stopAct = nullptr;
    QAction *exitAct = nullptr;
    QAction *aboutAct = nullptr;
    QLCDNumber *timeDisplay = nullptr;
    QHBoxLayout *seekRow = nullptr;
    QHBoxLayout *controlRow = nullptr;
    QGridLayout *mainGrid = nullptr;
    bool audioOnly = false;
    int playCount = 0;
    QString videoPath;
    MediaCheck *mediaCheck = nullptr;
    PlaybackWatch *playbackWatch = nullptr;
    // The last source the check found unplayable: what the back end makes of it says nothing
    // about the window it needs.
    Phonon::MediaSource refusedSource;
};

#endif // AVIPLAYER_H
