#ifndef PLAYERTESTSUPPORT_H
#define PLAYERTESTSUPPORT_H

#include <QSize>
#include <QString>

class AviPlayer;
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

Phonon::MediaObject *playing(AviPlayer *window);
QAction *command(AviPlayer *window, const char *name);
QWidget *picture(AviPlayer *window);
QLCDNumber *timeDisplay(AviPlayer *window);

// Whether the display shows the text, compared with a display of the same
// kind drawing it.
bool shows(QLCDNumber *display, const QString &text);

} // namespace PlayerTest

#endif // PLAYERTESTSUPPORT_H
