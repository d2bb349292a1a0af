/*
 * A player window for one local file, built on two Phonon media objects: player plays the source
 * through audioSink and videoView, while probe only loads the same source so that its errors can
 * be reported. The constructor checks the file with MediaCheck::fileProblem, then hands the source
 * to player, probe, PlaybackWatch and MediaCheck; unplayable verdicts from the two checkers go to
 * reportUnplayable, which shows a message and trims dropList. The layout switches between video
 * and audio-only through hasVideoInMediaObject and takeLayoutFor, which save and reload the window
 * kind and geometry in QSettings stores. createActions must run before buildLayout, because the
 * tool bar adds the actions it creates.
 */
#include "aviplayer.h"

#include "errorbox.h"
#include "mediacheck.h"
#include "playbackwatch.h"
#include "videodisplaywidget.h"

#include <QAction>
#include <QCloseEvent>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLCDNumber>
#include <QMessageBox>
#include <QPalette>
#include <QSettings>
#include <QSlider>
#include <QTime>
#include <QToolBar>

#include <phonon/AudioOutput>
#include <phonon/MediaObject>
#include <phonon/SeekSlider>

#include <memory>

namespace {

// The organisation and application names a QSettings store is opened under, both read as Latin-1.
struct Store
{
    const char *organisation;
    const char *application;
};

// The geometry is read from one pair of stores and written to another, so a
// player always opens at the geometry of the read side.
constexpr Store typeStore{"playerTypeFlag ini", "Media Player Demo based on phonon"};
constexpr Store audioReadStore{"musicplayer.ini", "Media Player for Vedrisco"};
constexpr Store videoReadStore{"Videoplayer.ini", "Media Player for Vedrisco"};
constexpr Store audioWriteStore{"musicplayer ini", "Media Player Demo based on phonon"};
constexpr Store videoWriteStore{"Videoplayer ini", "Media Player Demo based on phonon"};

// Fallbacks used when a store holds no "pos" or "size" key; the size depends on whether the window
// is audio-only or video.
const QPoint defaultPos(319, 228);
const QSize defaultAudioSize(362, 604);
const QSize defaultVideoSize(826, 561);

// Each call opens a fresh QSettings, which is destroyed, and writes out its changes, when the
// returned pointer goes out of scope.
std::unique_ptr<QSettings> openStore(const Store &store)
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QString::fromLatin1(store.organisation),
                                       QString::fromLatin1(store.application));
}

void writeGeometry(const Store &store, const QWidget *window)
{
    const auto settings = openStore(store);
    settings->setValue(QStringLiteral("pos"), window->pos());
    settings->setValue(QStringLiteral("size"), window->size());
}

void readGeometry(const Store &store, const QSize &defaultSize, QWidget *window)
{
    const auto settings = openStore(store);
    const QPoint pos = settings->value(QStringLiteral("pos"), defaultPos).toPoint();
    const QSize size = settings->value(QStringLiteral("size"), defaultSize).toSize();
    window->resize(size);
    window->move(pos);
}

// For example, "play" gives the resource path ":/player/media-play.png".
QIcon playerIcon(const char *name)
{
    return QIcon(QStringLiteral(":/player/media-%1.png").arg(QLatin1String(name)));
}

} // namespace

AviPlayer::AviPlayer(QWidget *parent, const QString &path)
    : QMainWindow(nullptr)
    , videoPath(path)
{
    // Built without a parent, then reparented with these flags, so the window is a dialog-kind top
    // level over parent with minimise, maximise and close buttons.
    setParent(parent, Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                          | Qt::WindowCloseButtonHint);
    // Closing deletes the window; closeEvent saves its kind and geometry first.
    setAttribute(Qt::WA_DeleteOnClose);
    // These registrations let both types be carried through queued connections, such as the queued
    // sourceRefused connection below.
    qRegisterMetaType<Phonon::State>("Phonon::State");
    qRegisterMetaType<Phonon::MediaSource>("Phonon::MediaSource");

    audioSink = new Phonon::AudioOutput(Phonon::MusicCategory, this);
    player = new Phonon::MediaObject(this);
    player->setObjectName(QStringLiteral("player"));
    probe = new Phonon::MediaObject(this);
    probe->setObjectName(QStringLiteral("probe"));
    const Phonon::MediaSource source = fileSource(videoPath);
    // The view gets the address of dropList, so sources it accepts land in the same list that
    // aboutToFinish, tableClicked and dropFailedSource work on.
    videoView = new VideoDisplayWidget(player, probe, &dropList, this);
    videoView->setObjectName(QStringLiteral("videoView"));
    // One tick per second, which is how often the time display moves during playback.
    player->setTickInterval(1000);

    mediaCheck = new MediaCheck(this);
    playbackWatch = new PlaybackWatch(player, this);
    // Both the up-front check and the playback watch report through reportUnplayable. The watch
    // also learns each verdict: unplayable makes it stand down, and playable lets it judge once
    // its patience has run out.
    connect(mediaCheck, &MediaCheck::unplayable, this, &AviPlayer::reportUnplayable);
    connect(mediaCheck, &MediaCheck::unplayable, playbackWatch, &PlaybackWatch::sourceUnplayable);
    connect(mediaCheck, &MediaCheck::playable, playbackWatch, &PlaybackWatch::sourcePlayable);
    connect(playbackWatch, &PlaybackWatch::unplayable, this, &AviPlayer::reportUnplayable);
    // The watch is pointed at the dropped source before the check starts, so the check's verdict
    // finds that source being watched.
    connect(videoView, &VideoDisplayWidget::sourceDropped, this,
            [this](const Phonon::MediaSource &dropped) {
                playbackWatch->watch(dropped);
                mediaCheck->check(dropped);
            });
    // Queued: the message must not hold the drop open.
    connect(videoView, &VideoDisplayWidget::sourceRefused, this, &AviPlayer::reportUnplayable,
            Qt::QueuedConnection);
    // Synchronous; an empty result means a regular file that could be opened.
    const QString problem = MediaCheck::fileProblem(videoPath);
    if (problem.isEmpty()) {
        probe->setCurrentSource(source);
        player->setCurrentSource(source);
        playbackWatch->watch(source);
        mediaCheck->check(source);
    } else {
        // The player gets nothing to open; the message comes over the shown window.
        QMetaObject::invokeMethod(
            this, [this, source, problem] { reportUnplayable(source, problem); },
            Qt::QueuedConnection);
    }

    // Only player is connected to sound and picture; probe has no output path.
    Phonon::createPath(player, audioSink);
    Phonon::createPath(player, videoView);
    videoView->setAspectRatio(Phonon::VideoWidget::AspectRatioAuto);

    connect(player, &Phonon::MediaObject::tick, this, &AviPlayer::tick);
    connect(player, &Phonon::MediaObject::stateChanged, this, &AviPlayer::stateChanged);
    connect(probe, &Phonon::MediaObject::stateChanged, this, &AviPlayer::metaStateChanged);
    connect(player, &Phonon::MediaObject::currentSourceChanged, this, &AviPlayer::sourceChanged);
    connect(player, &Phonon::MediaObject::aboutToFinish, this, &AviPlayer::aboutToFinish);
    connect(player, &Phonon::MediaObject::hasVideoChanged, this,
            qOverload<bool>(&AviPlayer::hasVideoInMediaObject));
    // changeMediaPlayerUI fires on the first PlayingState; the overload without arguments then
    // asks player->hasVideo() itself.
    connect(this, &AviPlayer::changeMediaPlayerUI, this,
            qOverload<>(&AviPlayer::hasVideoInMediaObject));

    createActions();
    buildLayout();
    timeDisplay->display(QStringLiteral("00:00"));
    // Starts in the video layout. takeLayoutFor(true) sets audioOnly to false, stores that flag
    // and the video geometry, then reads the flag back and loads the video geometry.
    hasVideoInMediaObject(true);
    player->play();
}

AviPlayer::~AviPlayer() = default;

QSize AviPlayer::sizeHint() const
{
    // The geometry loaded from the stores resizes the window, so this hint applies only to the
    // first layout.
    return QSize(500, 300);
}

void AviPlayer::resizeEvent(QResizeEvent *)
{
    doresize();
}

void AviPlayer::closeEvent(QCloseEvent *event)
{
    savePlayerType();
    event->accept();
}

void AviPlayer::createActions()
{
    playAct = new QAction(playerIcon("play"), tr("Play"), this);
    playAct->setObjectName(QStringLiteral("playAct"));
    // All three stay disabled until stateChanged reports a state.
    playAct->setEnabled(false);
    connect(playAct, &QAction::triggered, player, &Phonon::MediaObject::play);

    pauseAct = new QAction(playerIcon("pause"), tr("Pause"), this);
    pauseAct->setObjectName(QStringLiteral("pauseAct"));
    pauseAct->setEnabled(false);
    connect(pauseAct, &QAction::triggered, player, &Phonon::MediaObject::pause);

    stopAct = new QAction(playerIcon("stop"), tr("Stop"), this);
    stopAct->setObjectName(QStringLiteral("stopAct"));
    stopAct->setEnabled(false);
    connect(stopAct, &QAction::triggered, player, &Phonon::MediaObject::stop);

    // Neither is placed in a menu or tool bar, so neither can be triggered,
    // not even by the Quit key sequence.
    exitAct = new QAction(QStringLiteral("Exit"), this);
    exitAct->setShortcuts(QKeySequence::Quit);
    connect(exitAct, &QAction::triggered, this, &QWidget::close);
    aboutAct = new QAction(QStringLiteral("About"), this);
}

void AviPlayer::buildLayout()
{
    // Created without a parent; adding it to controlRow gives it the central widget as parent.
    auto *bar = new QToolBar;
    bar->addAction(playAct);
    bar->addAction(pauseAct);
    bar->addAction(stopAct);

    seekBar = new Phonon::SeekSlider(this);
    seekBar->setMediaObject(player);
    // The slider's value is where each seek goes and where each tick puts it, so the time
    // follows a seek at once, also while paused, when no tick comes.
    if (auto *slider = seekBar->findChild<QSlider *>())
        connect(slider, &QSlider::valueChanged, this, [this](int time) { tick(time); });

    QPalette palette;
    palette.setBrush(QPalette::Light, QBrush(Qt::darkGray));
    timeDisplay = new QLCDNumber;
    timeDisplay->setPalette(palette);

    seekRow = new QHBoxLayout;
    seekRow->addWidget(seekBar);
    seekRow->addWidget(timeDisplay);
    controlRow = new QHBoxLayout;
    controlRow->addWidget(bar);
    controlRow->addStretch();

    auto *central = new QWidget;
    mainGrid = new QGridLayout(central);
    mainGrid->addWidget(videoView, 0, 0);
    mainGrid->addLayout(seekRow, 1, 0);
    mainGrid->addLayout(controlRow, 2, 0);
    // The picture row takes 30 parts of the free height to the seek row's one; the control row
    // gets no stretch.
    mainGrid->setRowStretch(0, 30);
    mainGrid->setRowStretch(1, 1);
    videoView->setVisible(!audioOnly);
    placeVideoView();

    setCentralWidget(central);
    setWindowTitle(videoPath);
    setWindowIcon(playerIcon("play"));
}

// The picture is in the grid exactly when the media has video.
void AviPlayer::placeVideoView()
{
    // It is removed first so it is never added twice; in the audio-only layout it is only removed.
    mainGrid->removeWidget(videoView);
    if (!audioOnly)
        mainGrid->addWidget(videoView, 0, 0);
}

void AviPlayer::addFiles() { }

void AviPlayer::about() { }

// The early return keeps the video layout, for example at the end of a video, where the state is
// Stopped and hasVideo is false. It also keeps it for a refused source.
void AviPlayer::hasVideoInMediaObject(bool hasVideo)
{
    // The GStreamer back end reports "no video" whenever playback stops,
    // also at the end of a video; that is no audio-only media.
    if (!hasVideo && (player->state() == Phonon::StoppedState || playsRefusedSource()))
        return;
    qDebug() << hasVideo;
    takeLayoutFor(hasVideo);
}

// Unlike the overload with a flag, a stopped state does not hold back the switch here; only a
// refused source does.
void AviPlayer::hasVideoInMediaObject()
{
    const bool hasVideo = player->hasVideo();
    if (!hasVideo && playsRefusedSource())
        return;
    qDebug() << !hasVideo;
    takeLayoutFor(hasVideo);
}

// The window's current geometry is saved under the new kind. The flag just written is then read
// back, and the matching geometry is loaded: for hasVideo false this means audioWriteStore is
// written and audioReadStore is read, falling back to 362×604.
void AviPlayer::takeLayoutFor(bool hasVideo)
{
    audioOnly = !hasVideo;
    videoView->setVisible(hasVideo);
    savePlayerType();
    placeVideoView();
    loadPlayerType();
}

void AviPlayer::stateChanged(Phonon::State newState, Phonon::State)
{
    switch (newState) {
    case Phonon::StoppedState:
        playAct->setEnabled(true);
        pauseAct->setEnabled(false);
        stopAct->setEnabled(false);
        timeDisplay->display(QStringLiteral("00:00"));
        break;
    case Phonon::PlayingState:
        playAct->setEnabled(false);
        pauseAct->setEnabled(true);
        stopAct->setEnabled(true);
        // playCount counts entries into PlayingState; only the first one re-checks the layout.
        if (++playCount == 1)
            emit changeMediaPlayerUI();
        break;
    case Phonon::PausedState:
        playAct->setEnabled(true);
        pauseAct->setEnabled(false);
        stopAct->setEnabled(true);
        break;
    // The title reads "Fatal Error" only for Phonon::FatalError; the text is Phonon's error
    // string.
    case Phonon::ErrorState:
        QMessageBox::warning(
            this, player->errorType() == Phonon::FatalError ? tr("Fatal Error") : tr("Error"),
            player->errorString());
        break;
    case Phonon::LoadingState:
    case Phonon::BufferingState:
        break;
    }
}

void AviPlayer::tick(qint64 time)
{
    // Hours are dropped. For example, 3725000 ms gives 62 minutes, shown as 2, and 3725 seconds,
    // shown as 5, so the display reads "02:05".
    const QTime shown(0, int((time / 60000) % 60), int((time / 1000) % 60));
    timeDisplay->display(shown.toString(QStringLiteral("mm:ss")));
}

void AviPlayer::sourceChanged(const Phonon::MediaSource &)
{
    timeDisplay->display(QStringLiteral("00:00"));
}

// Only probe's ErrorState is acted on; its source is then dropped from dropList.
void AviPlayer::metaStateChanged(Phonon::State newState, Phonon::State)
{
    if (newState != Phonon::ErrorState)
        return;
    QMessageBox::warning(this, tr("Error opening files"), probe->errorString());
    dropFailedSource(probe->currentSource());
}

bool AviPlayer::playsRefusedSource() const
{
    // While refusedSource is of type Empty, nothing counts as refused; otherwise it is compared
    // with player's current source by type, URL and device name.
    return refusedSource.type() != Phonon::MediaSource::Empty
           && sameMedia(refusedSource, player->currentSource());
}

void AviPlayer::reportUnplayable(const Phonon::MediaSource &source, const QString &reason)
{
    // A picture or a broken file has no video the back end could find; that makes it no
    // sound alone, so the message comes over the video layout.
    refusedSource = source;
    // If the window had turned audio-only for the refused source, it is turned back to the video
    // layout before the box appears.
    if (audioOnly && playsRefusedSource())
        hasVideoInMediaObject(true);
    const QString file = sourceName(source);
    // With no reason, the text is only the file name; otherwise it is the name and the reason on
    // two lines.
    const QString text = reason.isEmpty() ? file : file + QLatin1Char('\n') + reason;
    ErrorBox::show(this, tr("Error opening files"), text);
    dropFailedSource(source);
}

// Takes the failed source and everything dropped after it off the list. A
// source that is not in it (the opened file) leaves the list alone.
void AviPlayer::dropFailedSource(const Phonon::MediaSource &source)
{
    // contains uses MediaSource's own ==. For example, with the list [a, b, c, d] and source b,
    // the loop takes d, c and b, leaving [a].
    if (!dropList.contains(source))
        return;
    while (!dropList.isEmpty()) {
        if (dropList.takeLast() == source)
            break;
    }
}

void AviPlayer::aboutToFinish()
{
    const Phonon::MediaSource current = player->currentSource();
    int position = -1;
    // Matched with sameMedia; if the current source is not found, position stays -1 and the first
    // entry is queued.
    for (int i = 0; i < dropList.size(); ++i) {
        if (sameMedia(dropList.at(i), current)) {
            position = i;
            break;
        }
    }
    // The last entry, or an empty list, queues nothing: with three entries and the current source
    // at index 2, 3 < 3 is false.
    if (position + 1 < dropList.size())
        player->enqueue(dropList.at(position + 1));
}

void AviPlayer::tableClicked(int row, int)
{
    // Playback always stops and the queue is cleared; a row outside the list leaves the player
    // stopped. The column is ignored.
    player->stop();
    player->clearQueue();
    if (row >= 0 && row < dropList.size()) {
        player->setCurrentSource(dropList.at(row));
        player->play();
    }
}

void AviPlayer::doresize()
{
    videoView->update();
    repaint();
}

void AviPlayer::savePlayerType()
{
    openStore(typeStore)->setValue(QStringLiteral("playerTypeFlag"), audioOnly);
    if (audioOnly)
        saveAudioGeometry();
    else
        saveVideoGeometry();
}

void AviPlayer::loadPlayerType()
{
    // With no stored flag, the window counts as video.
    audioOnly = openStore(typeStore)->value(QStringLiteral("playerTypeFlag"), false).toBool();
    if (audioOnly)
        loadAudioGeometry();
    else
        loadVideoGeometry();
}

void AviPlayer::saveAudioGeometry()
{
    writeGeometry(audioWriteStore, this);
}

void AviPlayer::saveVideoGeometry()
{
    writeGeometry(videoWriteStore, this);
}

void AviPlayer::loadAudioGeometry()
{
    readGeometry(audioReadStore, defaultAudioSize, this);
}

void AviPlayer::loadVideoGeometry()
{
    readGeometry(videoReadStore, defaultVideoSize, this);
}
