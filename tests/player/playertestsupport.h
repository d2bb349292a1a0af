#ifndef PLAYERTESTSUPPORT_H
#define PLAYERTESTSUPPORT_H

#include <QByteArray>
#include <QSize>
#include <QString>

class AviPlayer;
class PlaybackWatch;
class QAction;
class QLCDNumber;
class QWidget;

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

} // namespace PlayerTest

#endif // PLAYERTESTSUPPORT_H
