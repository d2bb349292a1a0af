#ifndef PLAYERTESTSUPPORT_H
#define PLAYERTESTSUPPORT_H

#include "windowtestsupport.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QSettings>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <phonon/phononnamespace.h>

#include <memory>

class AviPlayer;
class PlaybackWatch;
class QAction;
class QLCDNumber;

namespace Phonon {
class MediaObject;
}

namespace PlayerTest {

// Records a video of about `frames` frames of the given size from a stand-in
// camera (colour bars) through the capture engine, as the Video command does.
bool recordVideo(const QString &folder, const QString &file, int frames,
                 const QSize &size = QSize(320, 240));

// Writes the first `bytes` bytes of `from` to `to`, as a recording cut off
// by a killed program or a full disk ends.
bool cutOff(const QString &from, const QString &to, qint64 bytes);

// Where the frame data of an AVI begins (just past its "movi" tag), -1 if
// there is none.
qint64 frameDataOffset(const QString &file);

// Which entries of an index a damaged fixture spoils.
enum class IndexEntries { All, PastTheFirst };

// The AVI with the entries of one of its indexes ("ix00", the standard index, or "idx1", the
// old one) still naming a frame, but at offsets and sizes that lead nowhere.
QByteArray withGarbageIndex(QByteArray avi, const QByteArray &index, IndexEntries entries,
                            quint32 seed);
// The same for both of its indexes.
QByteArray withGarbageIndexes(const QByteArray &avi, IndexEntries entries);

// The AVI with bytes of its frames' pictures inverted, every `interval`-th byte of each frame
// from `firstFrame` on; the chunks' own headers stay whole.
QByteArray withFlippedFrameBytes(QByteArray avi, int firstFrame, int interval);

// Where the first `frames` frame chunks of an AVI end, -1 if it has fewer.
int endOfFrames(const QByteArray &avi, int frames);

Phonon::MediaObject *playing(AviPlayer *window);
QAction *command(AviPlayer *window, const char *name);
QWidget *picture(AviPlayer *window);
QLCDNumber *timeDisplay(AviPlayer *window);
PlaybackWatch *playbackWatch(AviPlayer *window);

// Whether the display shows the text, compared with a display of the same
// kind drawing it.
bool shows(QLCDNumber *display, const QString &text);

// The enabled state of Play, Pause and Stop.
QList<bool> commands(AviPlayer *window);
// The grid cell of the picture, (-1, -1) when it is not in the grid.
QPoint pictureCell(AviPlayer *window);

// The settings stores of the player: its type flag, and the read and write sides of each
// layout's geometry.
struct StoreName
{
    const char *organisation;
    const char *application;
};

inline constexpr StoreName typeStore{"playerTypeFlag ini", "Media Player Demo based on phonon"};
inline constexpr StoreName audioRead{"musicplayer.ini", "Media Player for Vedrisco"};
inline constexpr StoreName videoRead{"Videoplayer.ini", "Media Player for Vedrisco"};
inline constexpr StoreName audioWrite{"musicplayer ini", "Media Player Demo based on phonon"};
inline constexpr StoreName videoWrite{"Videoplayer ini", "Media Player Demo based on phonon"};

std::unique_ptr<QSettings> store(const StoreName &name);

// The base of a test class whose cases open players. A recording made by the capture engine
// (at least 2.5 s long) and two short clips are made once; each case starts with empty
// settings stores and a stand-in video list that owns the players the case opens, and closes
// every message box that comes up, keeping its title and text.
class PlayerFixture : public QObject
{
    Q_OBJECT

protected:
    // A new player on the file, owned by the stand-in video list; open() also shows it.
    AviPlayer *create(const QString &file);
    AviPlayer *open(const QString &file);
    // Waits until the window has been told of the state. The media object's
    // own state() runs ahead of its signals.
    bool waitForState(AviPlayer *window, Phonon::State state, int timeoutMs = 15000);

    QTemporaryDir folder;
    QString recording;
    qint64 recordingMs = 0;
    QString clipA;
    QString clipB;
    std::unique_ptr<QWidget> list;
    std::unique_ptr<WindowTest::ModalCloser> closer;
    QHash<AviPlayer *, Phonon::State> signalled;

private slots:
    void initTestCase();
    void init();
    void cleanup();
};

} // namespace PlayerTest

#endif // PLAYERTESTSUPPORT_H
