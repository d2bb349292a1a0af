#include "playbackwatch.h"

#include "mediacheck.h"

#include <phonon/MediaObject>

#include <algorithm>

namespace {

// A few seconds: a playback shows its time move within a second.
constexpr int patienceMs = 5000;
// More than any recording's first picture lasts, less than the first tick shows.
constexpr qint64 movedMs = 500;
// A shorter video may end before a tick has shown its time move.
constexpr qint64 shortestJudgedMs = 2000;

} // namespace

PlaybackWatch::PlaybackWatch(Phonon::MediaObject *player, QObject *parent)
    : QObject(parent)
    , player(player)
{
    patience.setSingleShot(true);
    patience.setInterval(patienceMs);
    connect(&patience, &QTimer::timeout, this, &PlaybackWatch::timeUp);
    connect(player, &Phonon::MediaObject::stateChanged, this, &PlaybackWatch::stateChanged);
    connect(player, &Phonon::MediaObject::currentSourceChanged, this,
            &PlaybackWatch::sourceChanged);
    connect(player, &Phonon::MediaObject::tick, this, &PlaybackWatch::noteTime);
    connect(player, &Phonon::MediaObject::totalTimeChanged, this,
            [this](qint64 total) { length = qMax(length, total); });
    connect(player, &Phonon::MediaObject::finished, this, [this] {
        if (!isOnWatched())
            return;
        ended = true;
        noteTime(this->player->currentTime());
    });
}

void PlaybackWatch::watch(const Phonon::MediaSource &source)
{
    patience.stop();
    watched = source;
    watching = true;
    ended = false;
    waitedOut = false;
    length = -1;
    if (player->state() == Phonon::PlayingState && isOnWatched())
        patience.start();
}

void PlaybackWatch::sourcePlayable(const Phonon::MediaSource &source)
{
    if (!isPlayable(source))
        passed.append(source);
    if (watching && waitedOut && sameMedia(source, watched))
        judge();
}

void PlaybackWatch::sourceUnplayable(const Phonon::MediaSource &source)
{
    passed.erase(
        std::remove_if(passed.begin(), passed.end(),
                       [&](const Phonon::MediaSource &known) { return sameMedia(known, source); }),
        passed.end());
    if (watching && sameMedia(source, watched))
        standDown();
}

void PlaybackWatch::stateChanged(Phonon::State newState)
{
    if (!watching || !isOnWatched())
        return;
    switch (newState) {
    case Phonon::PlayingState:
        if (!patience.isActive() && !waitedOut)
            patience.start();
        break;
    case Phonon::PausedState:
        // Before the first play the back end passes through it; afterwards a pause is the
        // user's, whose time this is not.
        noteTime(player->currentTime());
        if (patience.isActive())
            standDown();
        break;
    case Phonon::StoppedState:
        // The end of the media or the user's stop; only the end is told by finished, which
        // follows.
        break;
    case Phonon::ErrorState:
        // The window reports the back end's errors itself.
        standDown();
        break;
    case Phonon::LoadingState:
    case Phonon::BufferingState:
        break;
    }
}

// A source the player moved on to by itself, from its queue.
void PlaybackWatch::sourceChanged(const Phonon::MediaSource &source)
{
    if (!sameMedia(source, watched))
        watch(source);
}

// Time that moved on tells a playback that plays.
void PlaybackWatch::noteTime(qint64 time)
{
    if (time >= movedMs && isOnWatched())
        standDown();
}

void PlaybackWatch::timeUp()
{
    waitedOut = true;
    if (isPlayable(watched))
        judge();
}

void PlaybackWatch::judge()
{
    // Stopped, it has reached its end or the user stopped it; a pause is the user's too.
    const Phonon::State state = player->state();
    bool stuck = false;
    if (state == Phonon::StoppedState) {
        stuck = ended;
    } else if (state != Phonon::PausedState) {
        length = qMax(length, player->totalTime());
        stuck = player->currentTime() < movedMs;
    }
    const bool playsNothing = stuck && (length < 0 || length >= shortestJudgedMs) && isOnWatched();
    const Phonon::MediaSource source = watched;
    standDown();
    if (!playsNothing)
        return;
    // What stays at its start is stopped there, as the back end stops the files it cannot play.
    if (player->state() != Phonon::StoppedState)
        player->stop();
    emit unplayable(source, MediaCheck::noPicture());
}

void PlaybackWatch::standDown()
{
    patience.stop();
    watching = false;
}

bool PlaybackWatch::isWatching() const
{
    return watching;
}

// The player may still play what it had before the watched source.
bool PlaybackWatch::isOnWatched() const
{
    return sameMedia(player->currentSource(), watched);
}

bool PlaybackWatch::isPlayable(const Phonon::MediaSource &source) const
{
    return std::any_of(passed.begin(), passed.end(),
                       [&](const Phonon::MediaSource &known) { return sameMedia(known, source); });
}
