#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "picturereader.h"
#include "processingflags.h"
#include "recordingnote.h"
#include "taskdata.h"

#include <QList>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QThreadPool>

#include <memory>

class Controller;
class MagLineEdit;
class QAction;
class QActionGroup;
class QCloseEvent;
template<typename T>
class QFutureWatcher;
class QLabel;
class QResizeEvent;
class QTimer;
class QTranslator;
class ThumbnailLoader;
class Ui_MainWindow;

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
    void reconnectCamera(int width, int height);
    void openSnapshotButton();
    void showCameraNotice(const QString &text);
    void showCameraNotFound();
    void showCameraNotOpened(int deviceNumber);
    void hideCameraNotice();
    void stopRecording();
    void releaseController();
    void initWidgets();
    void connectSignals();
    bool hasShownFrame() const;
    bool closeOtherWindows();
    bool endsHoverPreview(QObject *watched, QEvent *event) const;
    void showPreview(quint64 request, const PictureReader::Picture &picture);
    void reportCaptureFailure(const QString &text);
    void doRecordingFault(const QString &message);

    // A photo as its write ended: the base name it got, or the reason it failed.
    struct WrittenPhoto
    {
        QString folder;
        QString base;
        QString error;
    };
    void listPhoto(QFutureWatcher<WrittenPhoto> *watcher);
    void awaitPhotos();
    void listRecordingsCutOff();

    std::unique_ptr<Ui_MainWindow> ui;
    QLabel *statusLabel = nullptr;
    QTimer *iconTimer = nullptr;
    QTimer *cameraTimer = nullptr;
    std::unique_ptr<QLabel> messageLabel; // has no parent while hidden
    QLabel *magLabel = nullptr;
    std::unique_ptr<Controller> controller;
    int deviceNumber = -1;
    int queueCapacity = 1;
    QActionGroup *previewSizeGroup = nullptr;
    QActionGroup *languageGroup = nullptr;
    QActionGroup *dateTimeGroup = nullptr;
    ProcessingFlags processingFlags{};
    bool showCrossing = false;
    MagLineEdit *magEdit = nullptr;
    int frameWidth = 640;
    int frameHeight = 480;
    QTranslator *translator = nullptr;
    bool recordingIconShown = false; // the blink's phase, kept across recordings
    QString previewPath; // the picture the hover preview shows
    ThumbnailLoader *previewLoader = nullptr;
    quint64 previewRequest = 0; // the read of previewPath, 0 when none is awaited
    QPointer<QMessageBox> captureFailureBox; // deletes itself when closed
    bool unattended = false; // closing with nobody there to answer
    // Photos are encoded and written here, one at a time, so that they get their names and
    // list entries in the order they were taken.
    QThreadPool photoWriter;
    QList<QFutureWatcher<WrittenPhoto> *> photosInWriting;
    RecordingNote recordingNote;
    // Listed, but not yet in the saved video list: their note stays until it is.
    QStringList recordingsToForget;
};

#endif // MAINWINDOW_H
