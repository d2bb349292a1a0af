#ifndef WINDOWTESTSUPPORT_H
#define WINDOWTESTSUPPORT_H

#include "standincamera.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

class MagLineEdit;
class MainWindow;
class PhotoView;
class PreviewWindow;
class QAction;
class QLabel;
class QWidget;

namespace WindowTest {

// Resets the settings object to first-run values with folders, and the list files, under root.
void resetSettings(const QString &root);
// A new scratch folder with first-run settings under it; null when no folder could be made.
std::unique_ptr<QTemporaryDir> settingsScratch();

template<typename T>
T *child(QWidget *window, const char *name);
QLabel *statusLabel(MainWindow *window);
QAction *action(MainWindow *window, const char *name);
// The texts of a list's context-menu entries, in the order they are made.
QStringList listMenuTexts(MainWindow *window, const char *listName);
// The tool-bar label in front of the magnification box.
QString magnificationLabel(MainWindow *window);

// What the X server shows in a rectangle of the screen: a screenshot of the root window, which
// holds only what is really mapped there. Null without an X server.
QImage screenArea(const QRect &area);
// Where the X screen shows the picture, pixel for pixel where the picture is opaque (an icon
// drawn by another program, say): the centre of its first place, row by row; a null point when
// it shows it nowhere.
QPoint findOnScreen(const QImage &picture);

// After QCoreApplication::exit (an unattended close calls it) every event loop of the thread
// returns at once until an application loop has run: runs one, so that the loops of the tests
// that follow wait again.
void leaveQuittingState();

bool showsFrame(MainWindow *window);
QImage shownFrame(MainWindow *window);
// Waits until the live view has shown `count` frames after the current one.
bool waitForNewFrames(MainWindow *window, int count, int timeoutMs);
// Waits until a recording has opened its file in the video folder: the recording starts only
// once its still is on disk, so frames shown before that are not in it.
bool waitForRecordingOpen(int timeoutMs);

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

// The base of a test class whose cases drive the whole window on stand-in cameras. Each case
// runs in a scratch folder of its own (the working folder too) with first-run settings, and
// the window it builds goes before the folder at the case's end.
class WindowFixture : public QObject
{
    Q_OBJECT

public:
    ~WindowFixture() override;

protected:
    void buildWindow(const QList<StandInCamera> &cameras = {StandInCamera()});
    void waitForFrames();
    MagLineEdit *magBox() const;
    PhotoView *list(const char *name) const;
    QStringList photoFiles() const;
    // A photo in the photo folder, listed and open in its editor.
    PreviewWindow *openListedPhoto();

    std::unique_ptr<QTemporaryDir> scratch;
    std::unique_ptr<MainWindow> window;

    // Protected, so that a test's own init and cleanup can call them around what they add.
protected slots:
    void initTestCase();
    void init();
    void cleanup();
};

} // namespace WindowTest

#include <QWidget>

template<typename T>
T *WindowTest::child(QWidget *window, const char *name)
{
    return window->findChild<T *>(QString::fromLatin1(name));
}

#endif // WINDOWTESTSUPPORT_H
