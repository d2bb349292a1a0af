#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "camerafinder.h"
#include "capturefile.h"
#include "capturethread.h"
#include "controller.h"
#include "globelsettings.h"
#include "maglineedit.h"
#include "mytimer.h"
#include "photoresolution.h"
#include "previewwindow.h"
#include "processingsettings.h"
#include "processingthread.h"
#include "qttranslations.h"
#include "snapwatchapi.h"
#include "thumbnailloader.h"
#include "translationfile.h"
#include "videodevicelayer.h"
#include "waitcursor.h"

#include <phonon/phononnamespace.h>

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLabel>
#include <QLibrary>
#include <QMessageBox>
#include <QPalette>
#include <QSignalBlocker>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QtConcurrent>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The snapshot-button library and its three exports; null when not bound.
std::unique_ptr<QLibrary> snapshotLibrary;
SnapwatchApi::OpenFunction openSnapshotDevice = nullptr;
SnapwatchApi::CloseFunction closeSnapshotDevice = nullptr;
SnapwatchApi::PollFunction pollSnapshotButton = nullptr;

// Only the copy beside the program is trusted: a library of that name in the
// working folder or on the search path must never be picked up.
void bindSnapshotLibrary()
{
    const QString path
        = QCoreApplication::applicationDirPath() + QStringLiteral("/libsnapwatch.so");
    if (!QFileInfo(path).isFile())
        return;
    auto library = std::make_unique<QLibrary>(path);
    if (!library->load())
        return;
    openSnapshotDevice
        = reinterpret_cast<SnapwatchApi::OpenFunction>(library->resolve(SnapwatchApi::OpenName));
    closeSnapshotDevice
        = reinterpret_cast<SnapwatchApi::CloseFunction>(library->resolve(SnapwatchApi::CloseName));
    pollSnapshotButton
        = reinterpret_cast<SnapwatchApi::PollFunction>(library->resolve(SnapwatchApi::PollName));
    snapshotLibrary = std::move(library);
}

void releaseSnapshotLibrary()
{
    if (closeSnapshotDevice) {
        closeSnapshotDevice();
        qDebug() << "Snapshot button closed.";
    }
    openSnapshotDevice = nullptr;
    closeSnapshotDevice = nullptr;
    pollSnapshotButton = nullptr;
    if (snapshotLibrary) {
        snapshotLibrary->unload();
        snapshotLibrary.reset();
        qDebug() << "Snapshot library unloaded.";
    }
}

// How long a close waits for photos still being written to a slow disk.
constexpr int photoWriteWaitMs = 10000;

// Why a camera node that was found would not open, as the system says; empty where it says
// nothing (a stand-in source, or a node that opens but does not stream).
QString openFailureReason(int deviceNumber)
{
    const VideoDevice device = VideoDeviceLayer::videoInputDevice(deviceNumber);
    if (device.sourceKind != VideoDevice::SourceKind::V4l2Node)
        return QString();
    const int node = ::open(QFile::encodeName(device.source).constData(), O_RDWR | O_NONBLOCK);
    if (node < 0)
        return qt_error_string(errno);
    ::close(node);
    return QString();
}

void setLabelColours(QLabel *label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::All, label->backgroundRole(), Qt::white);
    palette.setColor(QPalette::All, label->foregroundRole(), Qt::black);
    label->setPalette(palette);
}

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
    , recordingNote(RecordingNote::defaultFileName())
{
    // The player is built on Phonon's GStreamer back end; without a choice
    // Phonon would take any other back end installed beside it.
    if (qEnvironmentVariableIsEmpty("PHONON_BACKEND"))
        qputenv("PHONON_BACKEND", "phonon_gstreamer");
    // Its state signals must queue.
    qRegisterMetaType<Phonon::State>("Phonon::State");

    bindSnapshotLibrary();
    photoWriter.setMaxThreadCount(1);

    showCrossing = GlobelSettings::instance()->showCrossing;

    ui->setupUi(this);
    initWidgets();

    ui->PhotolistView->loadList();
    ui->VideolistView->loadList();
    connect(ui->VideolistView, &PhotoView::listSaved, this,
            [this] { recordingNote.remove(std::exchange(recordingsToForget, {})); });
    listRecordingsCutOff();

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

    connect(cameraTimer, &QTimer::timeout, this, &MainWindow::doCameraTimer);
    previewLoader = new ThumbnailLoader(this);
    connect(previewLoader, &ThumbnailLoader::pictureReady, this, &MainWindow::showPreview);

    const QSize size = GlobelSettings::instance()->videoSize;
    connectCamera(size.width(), size.height());
    if (!controller)
        cameraTimer->start(1500);

    // Told once, when the window is up; the settings already use the defaults.
    const QStringList warnings = std::exchange(GlobelSettings::instance()->loadWarnings, {});
    if (!warnings.isEmpty()) {
        auto *box = new QMessageBox(QMessageBox::Warning, tr("Settings"),
                                    warnings.join(QLatin1Char('\n')), QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        QTimer::singleShot(0, box, [box] { box->open(); });
    }
}

MainWindow::~MainWindow()
{
    // Nothing of the window may run from here on: hiding it takes the focus out of the
    // magnification box, whose signal would reach a window that is half gone.
    qApp->removeEventFilter(this);
    for (QObject *child : findChildren<QObject *>())
        disconnect(child, nullptr, this, nullptr);
    disconnect(GlobelSettings::instance(), nullptr, this, nullptr);

    delete iconTimer;
    delete cameraTimer;
    messageLabel.reset();

    releaseController();

    delete dateTimeGroup;
    delete previewSizeGroup;
    delete languageGroup;

    // While full screen the live view is a window of its own, not one of ours.
    if (!ui->frameLabel->parentWidget())
        delete ui->frameLabel;
    ui.reset();

    releaseSnapshotLibrary();
}

void MainWindow::connectCamera(int width, int height)
{
    char nameBuffer[512] = "None";
    deviceNumber = findMicroscopeCamera(nameBuffer);
    qDebug() << nameBuffer;

    if (deviceNumber == -1) {
        showCameraNotFound();
        return;
    }

    queueCapacity = 1;
    controller = std::make_unique<Controller>(deviceNumber, queueCapacity, width, height);
    if (!controller->captureThread->hasCamera()) {
        // Busy in another program, not permitted, or not streaming: said so, and tried
        // again at the next search as a missing camera is.
        releaseController();
        showCameraNotOpened(deviceNumber);
        return;
    }
    hideCameraNotice();

    videoSizeChanged(controller->sourceWidth(), controller->sourceHeight());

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
    controller->captureThread->start(QThread::IdlePriority);
    processing->start(QThread::InheritPriority);
    openSnapshotButton();
}

void MainWindow::openSnapshotButton()
{
    if (openSnapshotDevice)
        openSnapshotDevice("WDM 2861 Capture");
}

// The camera found again after it was lost: the same engine opens it anew.
void MainWindow::reconnectCamera(int width, int height)
{
    char nameBuffer[512] = "None";
    const int found = findMicroscopeCamera(nameBuffer);
    if (found == -1) {
        showCameraNotFound();
        return;
    }
    qDebug() << nameBuffer;
    if (!controller->captureThread->reopenCamera(found, width, height)) {
        showCameraNotOpened(found);
        return;
    }
    deviceNumber = found;
    hideCameraNotice();
    cameraTimer->stop();
    videoSizeChanged(controller->sourceWidth(), controller->sourceHeight());
    // The processing thread still waits for frames; only the capture starts again.
    controller->captureThread->start(QThread::IdlePriority);
    openSnapshotButton();
}

void MainWindow::showCameraNotFound()
{
    showCameraNotice(tr("Please connect your Microscope to your computer!"));
}

void MainWindow::showCameraNotOpened(int deviceNumber)
{
    const QString reason = openFailureReason(deviceNumber);
    showCameraNotice(reason.isEmpty()
                         ? tr("The microscope was found but could not be opened.")
                         : tr("The microscope was found but could not be opened: %1").arg(reason));
}

void MainWindow::showCameraNotice(const QString &text)
{
    messageLabel->setText(text);
    // A reason the system gives may need more lines than the notice has.
    const int height = std::max(112, messageLabel->heightForWidth(288));
    messageLabel->resize(288, height);
    messageLabel->setParent(ui->frameLabel);
    setLabelColours(messageLabel.get());
    messageLabel->move((ui->frameLabel->width() - 288) / 2,
                       (ui->frameLabel->height() - height) / 2);
    messageLabel->show();

    ui->actionPhoto->setEnabled(false);
    ui->actionVideo->setEnabled(false);
    ui->actionTimer->setEnabled(false);
}

void MainWindow::hideCameraNotice()
{
    messageLabel->setParent(nullptr);
    messageLabel->hide();
    ui->actionPhoto->setEnabled(true);
    ui->actionVideo->setEnabled(true);
    ui->actionTimer->setEnabled(true);
}

void MainWindow::doCameraTimer()
{
    const QSize size = GlobelSettings::instance()->videoSize;
    if (!controller)
        connectCamera(size.width(), size.height());
    else if (controller->captureThread->isCameraLost())
        reconnectCamera(size.width(), size.height());
    else
        cameraTimer->stop();
}

// The camera stopped delivering (unplugged, or its source ended): the window
// goes back to waiting for it, with the recording ended and listed and no
// picture left to take a photo of.
void MainWindow::doCameraLost()
{
    if (!controller || !controller->captureThread->isCameraLost())
        return;
    stopRecording();
    {
        const QSignalBlocker blocker(ui->actionVideo);
        ui->actionVideo->setChecked(false);
    }
    ui->frameLabel->clearFrame();
    if (closeSnapshotDevice)
        closeSnapshotDevice();
    showCameraNotFound();
    cameraTimer->start(1500);
}

void MainWindow::stopRecording()
{
    if (!iconTimer->isActive() || !controller)
        return;
    controller->processingThread->stopVideoRecording();
    // The stop's report is queued; it is handled now, so that the video is
    // listed even if the event loop ends before it would arrive.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void MainWindow::updateFrame()
{
    // Only the newest picture is shown: a window that was busy skips those it missed.
    const FrameMailbox::Frame shown
        = controller ? controller->processingThread->takeFrame() : FrameMailbox::Frame();
    // A frame still on its way when the camera was lost is not shown.
    if (!shown.picture.isNull() && !controller->captureThread->isCameraLost()) {
        ui->frameLabel->setFrame(shown.picture, shown.scaled);
        frameWidth = shown.picture.width();
        frameHeight = shown.picture.height();
    }
    if (pollSnapshotButton && pollSnapshotButton() != 0)
        emit doCapture();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (unattended && event->type() == QEvent::Show) {
        if (const auto *box = qobject_cast<QMessageBox *>(watched))
            qWarning().noquote() << box->text();
    }
    if (endsHoverPreview(watched, event))
        doMouseOutItem();
    // The processing thread scales each frame to the live view's size.
    if (watched == ui->frameLabel && event->type() == QEvent::Resize && controller)
        controller->processingThread->setViewSize(ui->frameLabel->size());
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::releaseController()
{
    if (!controller)
        return;

    ui->frameLabel->removeEventFilter(this);
    ProcessingThread *processing = controller->processingThread.get();
    disconnect(processing, &ProcessingThread::frameReady, this, &MainWindow::updateFrame);
    disconnect(this, SIGNAL(newProcessingFlags(ProcessingFlags)), processing,
               SLOT(updateProcessingFlags(ProcessingFlags)));
    disconnect(this, SIGNAL(newTaskData(TaskData)), processing, SLOT(updateTaskData(TaskData)));

    if (processing->isRunning())
        controller->haltProcessingThread();
    if (controller->captureThread->isRunning())
        controller->haltCaptureThread();
    controller->flushFrameQueue();

    // A thread that never started counts as stopped as well, so that the
    // threads of a camera that did not open are freed too.
    if (!processing->isRunning() && !controller->captureThread->isRunning()) {
        if (controller->captureThread->hasCamera())
            controller->releaseCamera();
        controller->destroyProcessingThread();
        controller->destroyCaptureThread();
    }
    controller.reset();
}

// Watched while the hover preview shows: the pointer over anything but the photo list, or a
// menu or a modal window that takes the pointer, ends it.
bool MainWindow::endsHoverPreview(QObject *watched, QEvent *event) const
{
    if (!ui->PreviewLabel->isVisible() || !watched->isWidgetType())
        return false;
    const auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        return widget != ui->PhotolistView->viewport();
    case QEvent::Show:
        return widget->isWindow() && (widget->windowType() == Qt::Popup || widget->isModal());
    default:
        return false;
    }
}

bool MainWindow::hasShownFrame() const
{
    return !ui->frameLabel->frame().isNull();
}

void MainWindow::initWidgets()
{
    GlobelSettings *settings = GlobelSettings::instance();
    setWindowTitle(settings->appTitle());

    iconTimer = new QTimer(this);
    cameraTimer = new QTimer(this);
    frameWidth = 640;
    frameHeight = 480;

    messageLabel = std::make_unique<QLabel>();
    messageLabel->setAutoFillBackground(true);
    messageLabel->setStyleSheet(QStringLiteral("border-width:4px"));
    messageLabel->setAlignment(Qt::AlignCenter);
    QFont noticeFont = messageLabel->font();
    noticeFont.setWeight(75);
    noticeFont.setPointSize(14);
    messageLabel->setFont(noticeFont);
    messageLabel->setWordWrap(true);
    setLabelColours(messageLabel.get());
    messageLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    messageLabel->hide();

    previewSizeGroup = new QActionGroup(this);
    languageGroup = new QActionGroup(this);
    dateTimeGroup = new QActionGroup(this);
    dateTimeGroup->addAction(ui->actionON);
    dateTimeGroup->addAction(ui->actionOff);

    ui->mainToolBar->addSeparator();

    auto *crossingGroup = new QActionGroup(this);
    crossingGroup->addAction(ui->actionDisplay_crossing);
    crossingGroup->addAction(ui->actionOff_2);

    ui->mainToolBar->setIconSize(QSize(32, 32));

    magLabel = new QLabel(tr("Magnification: "));
    magEdit = new MagLineEdit(this);
    magLabel->setBuddy(magEdit);
    connect(magEdit, &MagLineEdit::focussed, this, &MainWindow::doMagnificationClicked);
    magEdit->setFixedWidth(88);
    magEdit->setText(tr("None"));

    auto *spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ui->mainToolBar->addWidget(spacer);
    ui->mainToolBar->addWidget(magLabel);
    ui->mainToolBar->addWidget(magEdit);

    ui->actionDisplay_crossing->setChecked(showCrossing);
    ui->actionOff_2->setChecked(!showCrossing);
    ui->frameLabel->showCrossing = showCrossing;

    const QList<QAction *> sizeActions{
        ui->action320_240,   ui->action352_288,   ui->action640_480,   ui->action720_480,
        ui->action1024_768,  ui->action1280_960,  ui->action1280_1024, ui->action1600_1200,
        ui->action1600_1280, ui->action2048_1536, ui->action2592_1944};
    for (QAction *action : sizeActions) {
        action->setCheckable(true);
        previewSizeGroup->addAction(action);
    }
    ui->action720_480->setVisible(true);
    for (QAction *action :
         {ui->action352_288, ui->action1024_768, ui->action1280_960, ui->action1280_1024,
          ui->action1600_1200, ui->action1600_1280, ui->action2048_1536, ui->action2592_1944})
        action->setVisible(false);

    for (QAction *action : ui->menuLanguage->actions())
        languageGroup->addAction(action);

    // The hover preview covers the live view with the view's own dark background, so that
    // its picture or its notice reads the same over any live picture.
    QLabel *preview = ui->PreviewLabel;
    preview->setAutoFillBackground(true);
    preview->setAlignment(Qt::AlignCenter);
    preview->setWordWrap(true);
    QPalette previewColours = preview->palette();
    previewColours.setColor(QPalette::All, preview->backgroundRole(), Qt::darkGray);
    previewColours.setColor(QPalette::All, preview->foregroundRole(), Qt::white);
    preview->setPalette(previewColours);
    preview->hide();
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
}

void MainWindow::videoSizeChanged(int width, int height)
{
    const QString sizeText
        = QStringLiteral("%1*%2").arg(QString::number(width), QString::number(height));
    for (QAction *action : ui->menuPreview_Size->actions()) {
        if (action->text().contains(sizeText))
            action->setChecked(true);
    }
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
    if (!controller || !controller->captureThread->hasCamera())
        return;

    const QString text = action->text();
    const int star = text.indexOf(QLatin1Char('*'));
    if (star <= 0)
        return;
    const int width = text.left(star).toInt();
    const QString rest = text.mid(star + 1);
    const int blank = rest.indexOf(QLatin1Char(' '));
    const int height = (blank < 0 ? rest : rest.left(blank)).toInt();

    controller->captureThread->applyResolution(width, height);
    const int sourceWidth = controller->sourceWidth();
    const int sourceHeight = controller->sourceHeight();
    if (sourceWidth != width || sourceHeight != height)
        qDebug() << "new width&height = " << sourceWidth << "," << sourceHeight;

    GlobelSettings::instance()->videoSize = QSize(sourceWidth, sourceHeight);
    videoSizeChanged(sourceWidth, sourceHeight);
}

void MainWindow::doCapturePhoto()
{
    if (!hasShownFrame())
        return;

    const QImage image = ui->frameLabel->frame();
    const float magnification = magEdit->text().toFloat();
    const float factor = magnification >= 1 ? magnification : 0.5f;
    // Rather no photo than one whose resolution wraps round into a wrong calibration.
    const double dotsPerMeterX = PhotoResolution::photoDotsPerMeter(image.dotsPerMeterX(), factor);
    const double dotsPerMeterY = PhotoResolution::photoDotsPerMeter(image.dotsPerMeterY(), factor);
    if (!PhotoResolution::holds(dotsPerMeterX) || !PhotoResolution::holds(dotsPerMeterY)) {
        QMessageBox::warning(
            this, tr("Magnification"),
            PhotoResolution::tooHighMessage(magnification, PhotoResolution::highestMagnification())
                + QLatin1Char('\n') + tr("The photo was not taken."));
        return;
    }

    const QString folder = GlobelSettings::instance()->getPhotoDirectory();
    const QDateTime taken = QDateTime::currentDateTime();
    auto *watcher = new QFutureWatcher<WrittenPhoto>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] { listPhoto(watcher); });
    photosInWriting.append(watcher);
    // Encoding, and the wait until the disk holds the photo, must not hold the window up.
    watcher->setFuture(QtConcurrent::run(&photoWriter, [=] {
        // Setting the resolution copies the frame, so it is done here too.
        QImage photo = image;
        photo.setDotsPerMeterX(int(dotsPerMeterX));
        photo.setDotsPerMeterY(int(dotsPerMeterY));
        WrittenPhoto written{folder, QString(), QString()};
        written.base
            = CaptureFile::saveJpeg(photo, folder, {QStringLiteral(".jpg")}, taken, &written.error);
        return written;
    }));
}

void MainWindow::listPhoto(QFutureWatcher<WrittenPhoto> *watcher)
{
    // Listed once, whether the write's end was noticed by the event loop or by the close.
    disconnect(watcher, nullptr, this, nullptr);
    photosInWriting.removeOne(watcher);
    watcher->deleteLater();
    const WrittenPhoto written = watcher->result();

    // A photo that could not be written does not go into the list.
    if (written.base.isEmpty()) {
        reportCaptureFailure(tr("The photo could not be saved in %1: %2")
                                 .arg(QDir::toNativeSeparators(written.folder), written.error));
        return;
    }
    const QString fileName = written.base + QStringLiteral(".jpg");
    qDebug() << fileName;

    const WaitCursor wait;
    ui->PhotolistView->addFile(fileName);
}

// Photos still being written are waited for, for a while, and listed, so that none taken
// before the close is missing from the saved list.
void MainWindow::awaitPhotos()
{
    if (photosInWriting.isEmpty())
        return;
    {
        const WaitCursor wait;
        if (!photoWriter.waitForDone(photoWriteWaitMs))
            qWarning() << "A photo is still being written; it is not listed.";
    }
    const QList<QFutureWatcher<WrittenPhoto> *> pending = photosInWriting;
    for (QFutureWatcher<WrittenPhoto> *watcher : pending) {
        if (watcher->future().isFinished())
            listPhoto(watcher);
    }
}

void MainWindow::doCaptureVideo(bool on)
{
    if (!hasShownFrame() || !controller)
        return;

    if (on) {
        const QString folder = GlobelSettings::instance()->getVideoDirectory();
        QString error;
        const auto fail = [&] {
            reportCaptureFailure(tr("The video could not be saved in %1: %2")
                                     .arg(QDir::toNativeSeparators(folder), error));
            ui->actionVideo->setChecked(false);
        };
        const QString baseName = CaptureFile::saveJpeg(
            ui->frameLabel->frame(), folder, {QStringLiteral(".jpg"), QStringLiteral(".avi")},
            QDateTime::currentDateTime(), &error);
        if (baseName.isEmpty()) {
            fail();
            return;
        }
        const QString videoFile = baseName + QStringLiteral(".avi");
        // Noted before its file is made, so that whatever cuts it off, the next start finds it.
        QString noteError;
        if (!recordingNote.add(videoFile, &noteError))
            qWarning().noquote() << "The recording is not noted:" << noteError;
        // A recording that could not be opened leaves no still behind and
        // does not show Video as running.
        if (!controller->processingThread->startVideoRecording(videoFile, &error)) {
            recordingNote.remove({videoFile});
            QFile::remove(baseName + QStringLiteral(".jpg"));
            fail();
        }
    } else if (iconTimer->isActive()) {
        controller->processingThread->stopVideoRecording();
    }
}

void MainWindow::doRecordingFault(const QString &message)
{
    // The recording is closed and listed already; Video shows it ended.
    ui->actionVideo->setChecked(false);
    reportCaptureFailure(message);
}

void MainWindow::reportCaptureFailure(const QString &text)
{
    qWarning() << text;
    // One box at a time, and one that does not stop the window: a timed
    // series on a full disk would otherwise stack them up.
    if (!captureFailureBox) {
        captureFailureBox = new QMessageBox(QMessageBox::Warning, tr("Capture"), QString(),
                                            QMessageBox::Ok, this);
        captureFailureBox->setAttribute(Qt::WA_DeleteOnClose);
    }
    captureFailureBox->setText(text);
    captureFailureBox->open();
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
    if (!fileName.isEmpty()) {
        const WaitCursor wait;
        ui->VideolistView->addFile(fileName);
        recordingsToForget << fileName;
    }
}

// A recording cut off by a kill, a crash or a power loss plays up to where it was cut off: it is
// listed as if it had been stopped then. Only noted recordings are looked at.
void MainWindow::listRecordingsCutOff()
{
    const RecordingNote::Found found = recordingNote.takeStock();
    for (const QString &videoFile : found.removed)
        qDebug() << "Recording without a frame removed:" << videoFile;
    for (const QString &videoFile : found.toList) {
        qDebug() << "Recording cut off listed:" << videoFile;
        // Killed after the list was saved with it, but before its note went.
        if (ui->VideolistView->addFileOnce(videoFile))
            recordingsToForget << videoFile;
        else
            recordingNote.remove({videoFile});
    }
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
    magEdit->setText(GlobelSettings::instance()->magnificationText());
}

void MainWindow::doChangeSysMagnification(const QString &text)
{
    if (magEdit->text().isEmpty() || magEdit->text() == tr("None"))
        return;

    bool ok = false;
    const float magnification = text.toFloat(&ok);
    const PhotoResolution::MagnificationCheck check
        = PhotoResolution::checkMagnification(magnification);
    // "inf" converts, but no photo can carry an endless magnification.
    if (!ok || check == PhotoResolution::MagnificationCheck::Uncalibrated
        || check == PhotoResolution::MagnificationCheck::NotANumber) {
        magEdit->setText(tr("None"));
        return;
    }
    if (check == PhotoResolution::MagnificationCheck::TooHigh) {
        magEdit->setText(tr("None"));
        QMessageBox::warning(this, tr("Magnification"),
                             PhotoResolution::tooHighMessage(
                                 magnification, PhotoResolution::highestMagnification()));
        return;
    }
    GlobelSettings::instance()->setSystemMagnification(magnification);
}

void MainWindow::doMagnificationClicked(bool clicked)
{
    if (!clicked) {
        doChangeSysMagnification(magEdit->text());
        return;
    }
    if (magEdit->text() != tr("None"))
        return;

    QMessageBox::information(nullptr, tr("Magnification"),
                             tr("To do measurement, please execute\ncalibration firstly, or "
                                "confirm\nthat the current display magnification is "
                                "suitable\nfor pictures to be taken!"));
    GlobelSettings *settings = GlobelSettings::instance();
    if (settings->systemMagnification >= 1) {
        magEdit->setText(settings->magnificationText());
    } else {
        QMessageBox::information(nullptr, tr("Magnification"),
                                 tr("No history magnification detected,\nplease execute "
                                    "calibration firstly!"));
        magEdit->setText(QString());
    }
}

void MainWindow::ShowCrossing()
{
    const bool on = ui->actionDisplay_crossing->isChecked();
    showCrossing = on;
    GlobelSettings::instance()->showCrossing = on;
    ui->frameLabel->showCrossing = on;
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
    if (!QFileInfo::exists(path))
        return;

    QLabel *preview = ui->PreviewLabel;
    preview->setParent(ui->frameLabel);
    preview->setFixedSize(ui->frameLabel->size());
    preview->move(0, 0);
    // The list reports every mouse move: read the file only when the item
    // changes, and off the GUI thread, since a file may be slow to answer.
    if (path != previewPath) {
        preview->clear();
        preview->setToolTip(QString());
        previewPath = path;
        previewRequest = previewLoader->request(path, preview->size());
    }
    statusLabel->setText(preview->toolTip());
    if (!preview->isVisible())
        qApp->installEventFilter(this);
    preview->show();
}

void MainWindow::showPreview(quint64 request, const PictureReader::Picture &picture)
{
    if (request != previewRequest)
        return;
    previewRequest = 0;
    QLabel *preview = ui->PreviewLabel;
    const bool known = picture.status == PictureReader::Status::Ok
                       || picture.status == PictureReader::Status::TooLarge;
    const QSize size = known ? picture.fullSize : QSize(0, 0);
    preview->setToolTip(
        QStringLiteral("%1*%2").arg(QString::number(size.width()), QString::number(size.height())));
    if (picture.status == PictureReader::Status::TooLarge) {
        // The name no wider than the view, so that the notice wraps inside it.
        const QString name = preview->fontMetrics().elidedText(
            QFileInfo(previewPath).fileName(), Qt::ElideMiddle, preview->width() * 9 / 10);
        preview->setText(PictureReader::message(picture, name));
    } else {
        preview->setPixmap(QPixmap::fromImage(picture.image));
    }
    if (preview->isVisible())
        statusLabel->setText(preview->toolTip());
}

void MainWindow::doMouseOutItem()
{
    QLabel *preview = ui->PreviewLabel;
    if (!preview->isVisible())
        return;
    preview->clear();
    previewPath.clear();
    previewRequest = 0;
    qApp->removeEventFilter(this);
    preview->hide();
    preview->setParent(this);
    videoSizeChanged(frameWidth, frameHeight);
}

void MainWindow::closeUnattended()
{
    unattended = true;
    // From here on every event loop returns at once, also that of a question already open,
    // so that nothing waits for an answer that will not come.
    QCoreApplication::exit(0);
    doMouseOutItem();
    // Kept in the output, where the session's log finds it.
    qApp->installEventFilter(this);
    // During a close already under way (a question of it was open) close() returns at once;
    // that close then goes on as this one would.
    close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // An editor that is told Cancel keeps the whole program as it is.
    if (!closeOtherWindows()) {
        event->ignore();
        return;
    }
    // A recording the timed capture started runs without the Video entry
    // checked; it is ended here all the same, and listed before the lists are saved.
    if (hasShownFrame())
        stopRecording();
    awaitPhotos();
    cameraTimer->stop();
    GlobelSettings::instance()->saveSettings();
    ui->PhotolistView->saveList();
    ui->VideolistView->saveList();
    releaseController();
    event->accept();
}

// Asks every other window to close, editors and players with their own questions; false as
// soon as one refuses.
bool MainWindow::closeOtherWindows()
{
    QList<QPointer<QWidget>> others;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // The live view is a window of its own while full screen.
        if (window != this && window != ui->frameLabel && window->isVisible())
            others << window;
    }
    for (const QPointer<QWidget> &window : qAsConst(others)) {
        if (!window || !window->isVisible())
            continue;
        auto *editor = qobject_cast<PreviewWindow *>(window.data());
        if (unattended && editor) {
            editor->closeDiscardingDrawings();
            continue;
        }
        // A timed series ends at once, also in the middle of a recording, which would
        // otherwise hold the close up until its end.
        if (unattended && qobject_cast<MyTimer *>(window.data()))
            QMetaObject::invokeMethod(window.data(), "Stop");
        // A close with nobody to answer goes on past a window that stays.
        if (window && !window->close() && !unattended)
            return false;
    }
    return true;
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    event->accept();
}

void MainWindow::initLanguages(QTranslator *appTranslator)
{
    translator = appTranslator;
    GlobelSettings *settings = GlobelSettings::instance();
    QTranslator probe;
    bool matched = false;
    for (QAction *action : ui->menuLanguage->actions()) {
        const QString code = action->statusTip();
        qDebug() << "Language=" << code;
        action->setCheckable(true);
        if (TranslationFile::load(&probe, code)) {
            action->setEnabled(true);
            action->setVisible(true);
            if (code.compare(settings->language, Qt::CaseInsensitive) == 0) {
                action->setChecked(true);
                doLang(action);
                matched = true;
            }
        } else {
            qDebug() << code << action->text();
            action->setEnabled(false);
            action->setChecked(false);
            action->setVisible(false);
        }
    }
    if (!matched) {
        ui->actionEnglish->setChecked(true);
        settings->language = QStringLiteral("None");
    }
    ui->actionEnglish->setEnabled(true);
    ui->actionEnglish->setVisible(true);
}

void MainWindow::doLang(QAction *action)
{
    GlobelSettings *settings = GlobelSettings::instance();
    const QString code = action->statusTip();
    if (translator && TranslationFile::load(translator, code)) {
        QCoreApplication::installTranslator(translator);
        settings->language = code;
    } else {
        settings->language = QStringLiteral("en_US");
    }
    QtTranslations::follow(settings->language);

    magLabel->setText(tr("Magnification") + QStringLiteral(": "));
    ui->retranslateUi(this);
    ui->PhotolistView->retranslateMenu();
    ui->VideolistView->retranslateMenu();
    setWindowTitle(settings->appTitle());
    doChangeSysMagnification(magEdit->text());
}
