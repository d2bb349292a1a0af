#ifndef WINDOWTESTSUPPORT_H
#define WINDOWTESTSUPPORT_H

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>

class MainWindow;
class QAction;
class QLabel;
class QWidget;

namespace WindowTest {

// Resets the settings object to first-run values with folders, and the list files, under root.
void resetSettings(const QString &root);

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
