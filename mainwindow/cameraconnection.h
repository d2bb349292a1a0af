#ifndef CAMERACONNECTION_H
#define CAMERACONNECTION_H

#include <QList>
#include <QObject>

#include <memory>

class CameraNotice;
class Controller;
class QAction;
class QTimer;
class QWidget;

// The connection to the microscope: the search, the opening by the capture engine, the notice
// over the live view while no camera can be used (with the commands that need one disabled),
// the search again every 1500 ms until one can, and the engine's release. One path serves the
// first connection and the one after a loss: a lost camera is opened again by the engine that
// lost it. The window connects the engine to itself and takes its frames. Owned by the main
// window (unique_ptr); it owns the engine, the notice and the retry timer, and releases the engine
// when it goes.
class CameraConnection : public QObject
{
    Q_OBJECT

public:
    CameraConnection(QWidget *liveView, const QList<QAction *> &cameraCommands);
    ~CameraConnection() override;

    // The capture engine; null until a camera has been opened.
    Controller *engine() const;
    // The retry's timer; the window handles its ticks.
    QTimer *retryTimer() const;

    // One search and, when the microscope is found, its opening at the size asked: true when it
    // opened. The notice says why not when it did not.
    bool open(int width, int height);
    // Starts taking frames from the camera just opened: the capture thread, and the processing
    // thread of a new engine (that of a lost camera still waits for frames).
    void start(bool newEngine);
    // Whether a search is due: no engine yet, or its camera was lost.
    bool isSearchDue() const;
    // Whether the engine's camera stopped delivering.
    bool isLost() const;
    // The notice says that the microscope is missing.
    void showNotFound();
    // Searches again every 1500 ms, until a camera opens.
    void retry();
    void stopRetrying();
    // Stops the engine's threads, lets the camera go and frees the engine.
    void release();

private:
    void showNotOpened();
    void showNotice(const QString &text);
    void hideNotice();
    void setCameraCommandsEnabled(bool enabled);

    QWidget *liveView;
    QList<QAction *> cameraCommands;
    QTimer *cameraTimer;
    std::unique_ptr<CameraNotice> messageLabel;
    std::unique_ptr<Controller> controller;
    int deviceNumber = -1;
    int queueCapacity = 1;
};

#endif // CAMERACONNECTION_H
