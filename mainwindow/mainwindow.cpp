#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "cameraconnection.h"
#include "capturefailurebox.h"
#include "capturemagnification.h"
#include "capturethread.h"
#include "controller.h"
#include "errorbox.h"
#include "globelsettings.h"
#include "hoverpreview.h"
#include "languagemenu.h"
#include "maglineedit.h"
#include "mainwindowlog.h"
#include "mytimer.h"
#include "photocapture.h"
#include "previewsizemenu.h"
#include "processingsettings.h"
#include "processingthread.h"
#include "snapshotbutton.h"
#include "videorecordings.h"
#include "waitcursor.h"
#include "windowcloser.h"

#include <phonon/phononnamespace.h>

#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace {

// How long a close waits for photos still being written to a slow disk.
constexpr int photoWriteWaitMs = 10000;

} // namespace

void MainWindow::prepareWindowSystem()
{
    // Every window is drawn by Qt's raster engine. With its GLX integration Qt
    // would still pick an OpenGL visual for each window and so load the GL
    // driver, some 50 MB of resident memory (the software driver) for nothing.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui_MainWindow>())
{
    // The player is built on Phonon's GStreamer back end; without a choice
    // Phonon would take any other back end installed beside it.
    if (qEnvironmentVariableIsEmpty("PHONON_BACKEND"))
        qputenv("PHONON_BACKEND", "phonon_gstreamer");
    // Its state signals must queue.
    qRegisterMetaType<Phonon::State>("Phonon::State");

    snapshotButton = std::make_unique<SnapshotButton>(QCoreApplication::applicationDirPath());
    captureWriter = std::make_unique<CaptureWriter>();

    ui->setupUi(this);
    initWidgets();

    ui->PhotolistView->loadList();
    ui->VideolistView->loadList();
    recordings = std::make_unique<VideoRecordings>(captureWriter.get(), ui->VideolistView);
    recordings->listCutOff();
    captureFailures = std::make_unique<CaptureFailureBox>(this);
    photoCapture = std::make_unique<PhotoCapture>(captureWriter.get(), ui->PhotolistView,
                                                  captureFailures.get(), this);

    connectSignals();

    statusLabel = new QLabel;
    statusLabel->setMinimumSize(statusLabel->sizeHint());
    statusLabel->setAlignment(Qt::AlignHCenter);
    ui->statusBar->addWidget(statusLabel);
    ui->statusBar->setStyleSheet(QStringLiteral("QStatusBar::item{border:0px}"));
    ui->statusBar->setSizeGripEnabled(false);

    // The form's size leaves the live view's last rows under the status bar; the window takes
    // what its bars and the live view need, and never less than the form's size.
    setMinimumSize(minimumSize().expandedTo(minimumSizeHint()));
    resize(size().expandedTo(minimumSize()));

    connect(camera->retryTimer(), &QTimer::timeout, this, &MainWindow::doCameraTimer);

    const QSize size = GlobelSettings::instance()->videoSize;
    connectCamera(size.width(), size.height());
    if (!camera->engine())
        camera->retry();

    // Told once, when the window is up; the settings already use the defaults.
    const QStringList warnings = std::exchange(GlobelSettings::instance()->loadWarnings, {});
    if (!warnings.isEmpty()) {
        QMessageBox *box = ErrorBox::make(this, tr("Settings"), warnings.join(QLatin1Char('\n')));
        QTimer::singleShot(0, box, [box] { box->open(); });
    }
}

MainWindow::~MainWindow()
{
    // Nothing of the window may run from here on: hiding it takes the focus out of the
    // magnification box, whose signal would reach a window that is half gone.
    hoverPreview.reset();
    windowCloser.reset();
    for (QObject *child : findChildren<QObject *>())
        disconnect(child, nullptr, this, nullptr);
    disconnect(GlobelSettings::instance(), nullptr, this, nullptr);

    delete iconTimer;
    releaseController();
    camera.reset();

    delete dateTimeGroup;
    delete previewSizeGroup;
    delete languageGroup;

    // While full screen the live view is a window of its own, not one of ours.
    if (!ui->frameLabel->parentWidget())
        delete ui->frameLabel;
    ui.reset();

    snapshotButton.reset();
}

// One search for the microscope and, when it is found, its opening: the first time by a new
// engine, after a loss by the engine that lost it.
void MainWindow::connectCamera(int width, int height)
{
    const bool newEngine = !camera->engine();
    if (!camera->open(width, height))
        return;
    const Controller *controller = camera->engine();
    videoSizeChanged(controller->sourceWidth(), controller->sourceHeight());
    if (newEngine)
        connectEngine();
    camera->start(newEngine);
    snapshotButton->open();
}

void MainWindow::connectEngine()
{
    Controller *controller = camera->engine();
    ProcessingThread *processing = controller->processingThread.get();
    connect(processing, &ProcessingThread::frameReady, this, &MainWindow::updateFrame,
            Qt::QueuedConnection);
    connect(processing, SIGNAL(captureStatus(QString, int)), this,
            SLOT(VideoCaptureStatus(QString, int)), Qt::QueuedConnection);
    connect(processing, &ProcessingThread::recordingFault, this, &MainWindow::doRecordingFault,
            Qt::QueuedConnection);
    qRegisterMetaType<ProcessingFlags>("ProcessingFlags");
    connect(this, SIGNAL(newProcessingFlags(ProcessingFlags)), processing,
            SLOT(updateProcessingFlags(ProcessingFlags)), Qt::QueuedConnection);
    qRegisterMetaType<ProcessingSettings>("ProcessingSettings");
    qRegisterMetaType<TaskData>("TaskData");
    connect(this, SIGNAL(newTaskData(TaskData)), processing, SLOT(updateTaskData(TaskData)),
            Qt::QueuedConnection);
    connect(controller->captureThread.get(), &CaptureThread::cameraLost, this,
            &MainWindow::doCameraLost, Qt::QueuedConnection);

    // Only a change of the entry sends the flags.
    ui->actionON->setChecked(GlobelSettings::instance()->showDateTimeString);

    processing->setViewSize(ui->frameLabel->size());
    ui->frameLabel->installEventFilter(this);
}

void MainWindow::doCameraTimer()
{
    const QSize size = GlobelSettings::instance()->videoSize;
    if (camera->isSearchDue())
        connectCamera(size.width(), size.height());
    else
        camera->stopRetrying();
}

// The camera stopped delivering (unplugged, or its source ended): the window
// goes back to waiting for it, with the recording ended and listed and no
// picture left to take a photo of.
void MainWindow::doCameraLost()
{
    if (!camera->isLost())
        return;
    stopRecording();
    {
        const QSignalBlocker blocker(ui->actionVideo);
        ui->actionVideo->setChecked(false);
    }
    ui->frameLabel->clearFrame();
    snapshotButton->close();
    camera->showNotFound();
    camera->retry();
}

void MainWindow::stopRecording()
{
    if (!camera->engine())
        return;
    recordings->stop();
    // The stop's report is queued; it is handled now, so that the video is
    // listed even if the event loop ends before it would arrive.
    if (recordings->reportsPending())
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void MainWindow::updateFrame()
{
    // Only the newest picture is shown: a window that was busy skips those it missed.
    const Controller *controller = camera->engine();
    const FrameMailbox::Frame shown
        = controller ? controller->processingThread->takeFrame() : FrameMailbox::Frame();
    // A frame still on its way when the camera was lost is not shown.
    if (!shown.picture.isNull() && !controller->captureThread->isCameraLost()) {
        ui->frameLabel->setFrame(shown.picture, shown.scaled);
        frameWidth = shown.picture.width();
        frameHeight = shown.picture.height();
    }
    if (snapshotButton->poll())
        emit doCapture();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The processing thread scales each frame to the live view's size.
    if (watched == ui->frameLabel && event->type() == QEvent::Resize && camera->engine())
        camera->engine()->processingThread->setViewSize(ui->frameLabel->size());
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::releaseController()
{
    const Controller *controller = camera->engine();
    if (!controller)
        return;

    ui->frameLabel->removeEventFilter(this);
    ProcessingThread *processing = controller->processingThread.get();
    disconnect(processing, &ProcessingThread::frameReady, this, &MainWindow::updateFrame);
    disconnect(this, SIGNAL(newProcessingFlags(ProcessingFlags)), processing,
               SLOT(updateProcessingFlags(ProcessingFlags)));
    disconnect(this, SIGNAL(newTaskData(TaskData)), processing, SLOT(updateTaskData(TaskData)));
    camera->release();
}

bool MainWindow::hasShownFrame() const
{
    return !ui->frameLabel->frame().isNull();
}

// The crossing switch is kept in the settings alone; the live view draws from its own flag,
// which follows it.
bool MainWindow::showCrossing() const
{
    return GlobelSettings::instance()->showCrossing;
}

void MainWindow::initWidgets()
{
    setWindowTitle(GlobelSettings::instance()->appTitle());
    iconTimer = new QTimer(this);
    camera = std::make_unique<CameraConnection>(
        ui->frameLabel, QList<QAction *>{ui->actionPhoto, ui->actionVideo, ui->actionTimer});
    frameWidth = 640;
    frameHeight = 480;
    initActionGroups();
    initToolBar();
    initCrossing();
    initPreviewSizes();
    hoverPreview = std::make_unique<HoverPreview>(ui->PreviewLabel, ui->frameLabel,
                                                  ui->PhotolistView->viewport(), this);
    windowCloser = std::make_unique<WindowCloser>(this, ui->frameLabel);
}

void MainWindow::initActionGroups()
{
    previewSizeGroup = new QActionGroup(this);
    languageGroup = new QActionGroup(this);
    dateTimeGroup = new QActionGroup(this);
    dateTimeGroup->addAction(ui->actionON);
    dateTimeGroup->addAction(ui->actionOff);
    auto *crossingGroup = new QActionGroup(this);
    crossingGroup->addAction(ui->actionDisplay_crossing);
    crossingGroup->addAction(ui->actionOff_2);
    for (QAction *action : ui->menuLanguage->actions())
        languageGroup->addAction(action);
}

void MainWindow::initToolBar()
{
    ui->mainToolBar->addSeparator();
    ui->mainToolBar->setIconSize(QSize(32, 32));
    captureMagnification = std::make_unique<CaptureMagnification>(ui->mainToolBar, this);
    connect(captureMagnification->box(), &MagLineEdit::focussed, this,
            &MainWindow::doMagnificationClicked);
}

void MainWindow::initCrossing()
{
    ui->actionDisplay_crossing->setChecked(showCrossing());
    ui->actionOff_2->setChecked(!showCrossing());
    ui->frameLabel->showCrossing = showCrossing();
}

void MainWindow::initPreviewSizes()
{
    PreviewSizeMenu::offer(previewSizeGroup,
                           {ui->action320_240, ui->action352_288, ui->action640_480,
                            ui->action720_480, ui->action1024_768, ui->action1280_960,
                            ui->action1280_1024, ui->action1600_1200, ui->action1600_1280,
                            ui->action2048_1536, ui->action2592_1944},
                           {ui->action320_240, ui->action640_480, ui->action720_480});
}

void MainWindow::connectSignals()
{
    connect(ui->actionAbout_us, &QAction::triggered, this, &MainWindow::about);
    connect(ui->menuPreview_Size, &QMenu::triggered, this, &MainWindow::doPreviewSize);
    connect(ui->menuLanguage, &QMenu::triggered, this, &MainWindow::doLang);
    connect(ui->frameLabel, &FrameLabel::onMouseDoubleClickE, this, &MainWindow::doFrameDbClik);
    connect(ui->actionTimer, &QAction::triggered, this, &MainWindow::doTimer);
    connect(ui->actionPhotos_Directory, &QAction::triggered, this, &MainWindow::doSelPhotoDir);
    connect(ui->actionVideos_Directory, &QAction::triggered, this, &MainWindow::doSelVideoDir);
    connect(ui->PhotolistView, &PhotoView::mouseInItem, this, &MainWindow::doMouseInItem);
    connect(ui->PhotolistView, &PhotoView::mouseOutItem, this, &MainWindow::doMouseOutItem);
    connect(GlobelSettings::instance(), &GlobelSettings::MagnificationChanged, this,
            &MainWindow::SysMagnificationChanged);
    connect(ui->actionDisplay_crossing, &QAction::triggered, this, &MainWindow::ShowCrossing);
    connect(ui->actionOff_2, &QAction::triggered, this, &MainWindow::ShowCrossing);
    connect(this, &MainWindow::doCapture, this, &MainWindow::doCapturePhoto);
    connect(ui->frameLabel, &FrameLabel::onExitFullScreen, this, &MainWindow::doEscapeEvent);
    connect(ui->actionManual, &QAction::triggered, this, &MainWindow::doManual);
    connect(hoverPreview.get(), &HoverPreview::sizeShown, this,
            [this](const QString &text) { statusLabel->setText(text); });
    // The status bar shows the live frame's size again.
    connect(hoverPreview.get(), &HoverPreview::ended, this,
            [this] { videoSizeChanged(frameWidth, frameHeight); });
    connect(recordings.get(), &VideoRecordings::failed, this, &MainWindow::doVideoFailure);
}

void MainWindow::videoSizeChanged(int width, int height)
{
    const QString sizeText = PreviewSizeMenu::sizeText(width, height);
    PreviewSizeMenu::check(ui->menuPreview_Size->actions(), sizeText);
    statusLabel->setText(sizeText);
}

void MainWindow::doShowDateTime(bool on)
{
    GlobelSettings::instance()->showDateTimeString = on;
    processingFlags.dateTimeOn = on;
    emit newProcessingFlags(processingFlags);
}

void MainWindow::doPreviewSize(QAction *action)
{
    // Without an open camera there is no size to take, and none is stored.
    Controller *controller = camera->engine();
    if (!controller || !controller->captureThread->hasCamera())
        return;

    const std::optional<QSize> size = PreviewSizeMenu::chosenSize(action->text());
    if (!size)
        return;
    controller->captureThread->applyResolution(size->width(), size->height());
    const int sourceWidth = controller->sourceWidth();
    const int sourceHeight = controller->sourceHeight();
    if (QSize(sourceWidth, sourceHeight) != *size)
        qDebug() << "new width&height = " << sourceWidth << "," << sourceHeight;

    GlobelSettings::instance()->videoSize = QSize(sourceWidth, sourceHeight);
    videoSizeChanged(sourceWidth, sourceHeight);
}

void MainWindow::doCapturePhoto()
{
    if (hasShownFrame())
        photoCapture->take(ui->frameLabel->frame(), captureMagnification->text());
}

// Captures still being written are waited for, for a while, and listed, so that no photo taken
// before the close is missing from the saved list.
void MainWindow::awaitCaptures()
{
    if (!captureWriter->isWriting())
        return;
    const WaitCursor wait;
    if (!captureWriter->finish(photoWriteWaitMs))
        qCWarning(mainwindowLog) << "A photo is still being written; it is not listed.";
}

void MainWindow::doCaptureVideo(bool on)
{
    if (!hasShownFrame() || !camera->engine())
        return;
    if (on)
        recordings->start(ui->frameLabel->frame(), GlobelSettings::instance()->getVideoDirectory(),
                          camera->engine()->processingThread.get());
    else
        recordings->stop();
}

void MainWindow::doVideoFailure(const QString &folder, const QString &reason)
{
    captureFailures->show(
        tr("The video could not be saved in %1: %2").arg(QDir::toNativeSeparators(folder), reason));
    ui->actionVideo->setChecked(false);
}

void MainWindow::doRecordingFault(const QString &message)
{
    // The recording is closed and listed already; Video shows it ended.
    ui->actionVideo->setChecked(false);
    captureFailures->show(message);
}

void MainWindow::VideoCaptureStatus(const QString &fileName, int status)
{
    if (status != 0) {
        iconTimer->start(500);
        // One blink per tick, however many start reports came in.
        connect(iconTimer, &QTimer::timeout, this, &MainWindow::doIconTimer, Qt::UniqueConnection);
        return;
    }

    disconnect(iconTimer, &QTimer::timeout, this, &MainWindow::doIconTimer);
    iconTimer->stop();
    ui->actionVideo->setIcon(QIcon(QStringLiteral("video.dll")));
    recordings->closed(fileName);
}

void MainWindow::doIconTimer()
{
    ui->actionVideo->setIcon(recordingIconShown
                                 ? QIcon(QStringLiteral("video.dll"))
                                 : QIcon(QStringLiteral(":/new/res/32/video-camera1.png")));
    recordingIconShown = !recordingIconShown;
}

void MainWindow::SysMagnificationChanged(float)
{
    captureMagnification->showStored();
}

void MainWindow::doChangeSysMagnification(const QString &text)
{
    captureMagnification->store(text);
}

void MainWindow::doMagnificationClicked(bool clicked)
{
    if (clicked)
        captureMagnification->offerStored();
    else
        doChangeSysMagnification(captureMagnification->text());
}

void MainWindow::ShowCrossing()
{
    GlobelSettings::instance()->showCrossing = ui->actionDisplay_crossing->isChecked();
    ui->frameLabel->showCrossing = showCrossing();
    ui->frameLabel->update();
}

void MainWindow::doTimer()
{
    // A fresh dialog each time; it deletes itself when closed.
    auto *timer = new MyTimer(this);
    connect(timer, &MyTimer::doCapture, this, &MainWindow::doCapturePhoto, Qt::DirectConnection);
    connect(timer, &MyTimer::doRecord, this, &MainWindow::doCaptureVideo, Qt::DirectConnection);
    timer->setModal(true);
    timer->show();
}

void MainWindow::doFullScreen(bool on)
{
    if (on) {
        ui->frameLabel->goFullScreen();
        return;
    }

    ui->frameLabel->setText(QString());
    ui->frameLabel->leaveFullScreen();
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHorizontalStretch(50);
    policy.setVerticalStretch(50);
    ui->frameLabel->setSizePolicy(policy);
    ui->frameLabel->setMinimumSize(640, 480);
    // The live view comes back first in the row, the tabs after it.
    ui->horizontalLayout->removeWidget(ui->tabWidget);
    ui->horizontalLayout->addWidget(ui->frameLabel);
    ui->horizontalLayout->addWidget(ui->tabWidget);
    repaint();
}

void MainWindow::doEscapeEvent()
{
    if (!ui->frameLabel->parentWidget())
        ui->actionFullscreen_mode->toggle();
}

void MainWindow::doFrameDbClik()
{
    ui->actionFullscreen_mode->toggle();
}

void MainWindow::doManual()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QCoreApplication::applicationDirPath()
                                                  + QStringLiteral("/Manual.pdf")));
}

void MainWindow::about()
{
    GlobelSettings *settings = GlobelSettings::instance();
    const QString note = settings->aboutNote();
    const auto centred = [&note](const QString &line) {
        const int spaces = static_cast<int>((note.length() - line.length()) * 0.5 + 0.5);
        return spaces > 0 ? QString(spaces, QLatin1Char(' ')) + line : line;
    };
    const QString message = centred(settings->appTitle()) + QLatin1Char('\n')
                            + centred(tr("Version %1").arg(settings->version())) + QLatin1Char('\n')
                            + note;
    qDebug() << "about us" << message;
    QMessageBox::information(this, tr("About us..."), message);
}

void MainWindow::doSelPhotoDir()
{
    GlobelSettings *settings = GlobelSettings::instance();
    settings->setPhotoDirectory(QFileDialog::getExistingDirectory(
        this, QStringLiteral("Photo"), settings->getPhotoDirectory(), QFileDialog::ShowDirsOnly));
}

void MainWindow::doSelVideoDir()
{
    GlobelSettings *settings = GlobelSettings::instance();
    settings->setVideoDirectory(QFileDialog::getExistingDirectory(
        this, QStringLiteral("Video"), settings->getVideoDirectory(), QFileDialog::ShowDirsOnly));
}

void MainWindow::doMouseInItem(const QString &path)
{
    hoverPreview->show(path);
}

void MainWindow::doMouseOutItem()
{
    hoverPreview->end();
}

void MainWindow::closeUnattended()
{
    windowCloser->setUnattended();
    // From here on every event loop returns at once, also that of a question already open,
    // so that nothing waits for an answer that will not come.
    QCoreApplication::exit(0);
    doMouseOutItem();
    // During a close already under way (a question of it was open) close() returns at once;
    // that close then goes on as this one would.
    close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // An editor that is told Cancel keeps the whole program as it is.
    if (!windowCloser->closeOthers()) {
        event->ignore();
        return;
    }
    // Captures still being written first: a still's recording then starts, and is ended and
    // listed with the others. A recording the timed capture started runs without the Video
    // entry checked; it is ended here all the same, and listed before the lists are saved.
    awaitCaptures();
    if (hasShownFrame())
        stopRecording();
    camera->stopRetrying();
    GlobelSettings::instance()->saveSettings();
    ui->PhotolistView->saveList();
    ui->VideolistView->saveList();
    releaseController();
    event->accept();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    event->accept();
}

void MainWindow::initLanguages(QTranslator *appTranslator)
{
    translator = appTranslator;
    LanguageMenu::offer(ui->menuLanguage->actions(), ui->actionEnglish,
                        [this](QAction *language) { doLang(language); });
}

void MainWindow::doLang(QAction *action)
{
    LanguageMenu::load(translator, action);
    captureMagnification->retranslate();
    ui->retranslateUi(this);
    ui->PhotolistView->retranslateMenu();
    ui->VideolistView->retranslateMenu();
    setWindowTitle(GlobelSettings::instance()->appTitle());
    doChangeSysMagnification(captureMagnification->text());
}
