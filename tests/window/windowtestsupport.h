#ifndef WINDOWTESTSUPPORT_H
#define WINDOWTESTSUPPORT_H

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

class MainWindow;
class QAction;
class QLabel;
class QWidget;

namespace WindowTest {

// A stand-in microscope for the device table: a test-picture pipeline that
// is rebuilt at the size asked of it, or a looped image sequence of colour
// bars that keeps its own size.
struct StandInCamera
{
    bool takesAskedSize = false;
    bool opens = true; // false: found by the search, but nothing to open
    QSize size{320, 240}; // of the image sequence
    QString pattern = QStringLiteral("smpte"); // of the pipeline's test picture
    QString registerFile; // empty: the camera has no registers
};

// Writes a device table with the given cameras (none: an empty table) and
// points CAMDESK_DEVICE_TABLE at it.
void useDeviceTable(const QString &tableFile, const QList<StandInCamera> &cameras);

// Collects every debug message of the process, from any thread.
void startRecordingMessages();
QStringList recordedMessages();
void stopRecordingMessages();

// Resets the settings object to first-run values with folders under root.
void resetSettings(const QString &root);

template<typename T>
T *child(QWidget *window, const char *name);
QLabel *statusLabel(MainWindow *window);
QAction *action(MainWindow *window, const char *name);

bool showsFrame(MainWindow *window);
QImage shownFrame(MainWindow *window);
// Waits until the live view has shown `count` frames after the current one.
bool waitForNewFrames(MainWindow *window, int count, int timeoutMs);

// Closes every modal dialog that comes up while it lives and keeps the titles
// and texts of the message boxes among them.
class ModalCloser : public QObject
{
public:
    ModalCloser();
    QStringList titles;
    QStringList texts;

private:
    void closeModal();
    QTimer timer;
};

} // namespace WindowTest

#include <QWidget>

template<typename T>
T *WindowTest::child(QWidget *window, const char *name)
{
    return window->findChild<T *>(QString::fromLatin1(name));
}

#endif // WINDOWTESTSUPPORT_H
