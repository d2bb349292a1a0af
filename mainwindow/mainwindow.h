#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "processingflags.h"
#include "taskdata.h"

#include <QMainWindow>
#include <QString>

#include <memory>

class CameraConnection;
class CaptureFailureBox;
class CaptureMagnification;
class CaptureWriter;
class HoverPreview;
class PhotoCapture;
class QAction;
class QActionGroup;
class QCloseEvent;
class QLabel;
class QResizeEvent;
class QTimer;
class QTranslator;
class SnapshotButton;
class Ui_MainWindow;
class VideoRecordings;
class WindowCloser;

// The program's main window: the live view of the microscope, its menus and
// tool bar, the photo and video lists, and the capture engine behind them.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Settings of the window system that must be made before the application
    // object exists.
    static void prepareWindowSystem();

    void initLanguages(QTranslator *appTranslator);

    // Closes the program as the window's close does, with nobody there to answer (a logout, a
    // shutdown, a kill): the recording is stopped and listed, editors and players close without
    // their questions, lists and settings are saved and the camera let go, and the event loop
    // ends with 0. A question or message that is open or comes up on the way gets no answer;
    // its text goes to the output.
    void closeUnattended();

signals:
    void newProcessingFlags(ProcessingFlags flags);
    void newTaskData(TaskData taskData);
    void doCapture();

private slots:
    void doTimer();
    void updateFrame();
    void about();
    void doCapturePhoto();
    void doCaptureVideo(bool on);
    void doShowDateTime(bool on);
    void doFullScreen(bool on);
    void doEscapeEvent();
    void doPreviewSize(QAction *action);
    void doLang(QAction *action);
    void videoSizeChanged(int width, int height);
    void VideoCaptureStatus(const QString &fileName, int status);
    void doFrameDbClik();
    void doIconTimer();
    void doCameraTimer();
    void doSelVideoDir();
    void doSelPhotoDir();
    void doMouseInItem(const QString &path);
    void doMouseOutItem();
    void SysMagnificationChanged(float magnification);
    void doChangeSysMagnification(const QString &text);
    void doMagnificationClicked(bool clicked);
    void ShowCrossing();
    void doManual();
    void doCameraLost();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectCamera(int width, int height);
    void connectEngine();
    void stopRecording();
    void releaseController();
    void initWidgets();
    void initActionGroups();
    void initToolBar();
    void initCrossing();
    void initPreviewSizes();
    void connectSignals();
    bool hasShownFrame() const;
    bool showCrossing() const;
    void awaitCaptures();
    void doRecordingFault(const QString &message);
    void doVideoFailure(const QString &folder, const QString &reason);

    std::unique_ptr<Ui_MainWindow> ui;
    QLabel *statusLabel = nullptr;
    QTimer *iconTimer = nullptr;
    std::unique_ptr<CameraConnection> camera;
    QActionGroup *previewSizeGroup = nullptr;
    QActionGroup *languageGroup = nullptr;
    QActionGroup *dateTimeGroup = nullptr;
    ProcessingFlags processingFlags{};
    std::unique_ptr<CaptureMagnification> captureMagnification;
    int frameWidth = 640;
    int frameHeight = 480;
    QTranslator *translator = nullptr;
    bool recordingIconShown = false; // the blink's phase, kept across recordings
    std::unique_ptr<SnapshotButton> snapshotButton;
    std::unique_ptr<CaptureWriter> captureWriter;
    std::unique_ptr<VideoRecordings> recordings;
    std::unique_ptr<CaptureFailureBox> captureFailures;
    std::unique_ptr<PhotoCapture> photoCapture;
    std::unique_ptr<HoverPreview> hoverPreview;
    std::unique_ptr<WindowCloser> windowCloser;
};

#endif // MAINWINDOW_H
