#include "windowtestsupport.h"

#include "globelsettings.h"
#include "mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QStatusBar>
#include <QTest>

namespace {

QMutex messagesMutex;
QStringList messages;
QtMessageHandler previousHandler = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    {
        QMutexLocker locker(&messagesMutex);
        messages.append(text);
    }
    if (previousHandler)
        previousHandler(type, context, text);
}

} // namespace

namespace WindowTest {

namespace {

// Eight frames of colour bars with a white block that moves from frame to frame.
QString writeImageSequence(const QString &folder, const QSize &size)
{
    QDir().mkpath(folder);
    const QColor bars[]
        = {Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue, Qt::black};
    for (int frame = 0; frame < 8; ++frame) {
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        const int barWidth = (size.width() + 7) / 8;
        for (int bar = 0; bar < 8; ++bar)
            painter.fillRect(bar * barWidth, 0, barWidth, size.height(), bars[bar]);
        painter.fillRect(frame * barWidth, size.height() * 3 / 4, barWidth, size.height() / 4,
                         Qt::white);
        painter.end();
        image.save(QStringLiteral("%1/%2.png").arg(folder).arg(frame, 4, 10, QLatin1Char('0')));
    }
    return folder + QStringLiteral("/%04d.png");
}

} // namespace

void useDeviceTable(const QString &tableFile, const QList<StandInCamera> &cameras)
{
    const QString tableFolder = QFileInfo(tableFile).absolutePath();
    QJsonArray devices;
    int number = 0;
    for (const StandInCamera &camera : cameras) {
        QJsonObject entry;
        entry.insert(QStringLiteral("devicePath"),
                     QStringLiteral("\\\\?\\usb#vid_1871&pid_7670#test%1#video").arg(number));
        entry.insert(QStringLiteral("friendlyName"), QStringLiteral("USB 2861 Device"));
        entry.insert(QStringLiteral("description"), QStringLiteral("Test microscope"));
        if (!camera.opens) {
            entry.insert(QStringLiteral("sourceKind"), QStringLiteral("none"));
        } else if (camera.takesAskedSize) {
            entry.insert(QStringLiteral("sourceKind"), QStringLiteral("pipeline"));
            entry.insert(QStringLiteral("source"),
                         QStringLiteral("videotestsrc is-live=true pattern=%1 ! video/x-raw,"
                                        "format=BGR,width={width},height={height},framerate=30/1 "
                                        "! appsink")
                             .arg(camera.pattern));
        } else {
            const QString folder = QStringLiteral("%1/frames%2-%3x%4")
                                       .arg(tableFolder)
                                       .arg(number)
                                       .arg(camera.size.width())
                                       .arg(camera.size.height());
            entry.insert(QStringLiteral("sourceKind"), QStringLiteral("sequence"));
            entry.insert(QStringLiteral("source"), writeImageSequence(folder, camera.size));
            entry.insert(QStringLiteral("frameRate"), 25);
        }
        ++number;
        if (!camera.registerFile.isEmpty())
            entry.insert(QStringLiteral("registerFile"), camera.registerFile);
        devices.append(entry);
    }
    QJsonObject table;
    table.insert(QStringLiteral("devices"), devices);

    QFile file(tableFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write the device table %s", qPrintable(tableFile));
    file.write(QJsonDocument(table).toJson());
    file.close();
    qputenv("CAMDESK_DEVICE_TABLE", QFile::encodeName(tableFile));
}

void startRecordingMessages()
{
    {
        QMutexLocker locker(&messagesMutex);
        messages.clear();
    }
    previousHandler = qInstallMessageHandler(recordMessage);
}

QStringList recordedMessages()
{
    QMutexLocker locker(&messagesMutex);
    return messages;
}

void stopRecordingMessages()
{
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}

void resetSettings(const QString &root)
{
    GlobelSettings *settings = GlobelSettings::instance();
    settings->photoDirectory = root + QStringLiteral("/photos");
    settings->videoDirectory = root + QStringLiteral("/videos");
    QDir().mkpath(settings->photoDirectory);
    QDir().mkpath(settings->videoDirectory);
    settings->systemMagnification = 0.0f;
    settings->showCrossing = true;
    settings->language = QStringLiteral("en_US");
    settings->videoSize = QSize(640, 480);
    settings->showDateTimeString = false;
}

QLabel *statusLabel(MainWindow *window)
{
    auto *bar = window->findChild<QStatusBar *>(QStringLiteral("statusBar"));
    return bar ? bar->findChild<QLabel *>() : nullptr;
}

QAction *action(MainWindow *window, const char *name)
{
    return window->findChild<QAction *>(QString::fromLatin1(name));
}

QImage shownFrame(MainWindow *window)
{
    auto *view = window->findChild<QLabel *>(QStringLiteral("frameLabel"));
    return view ? view->pixmap(Qt::ReturnByValue).toImage() : QImage();
}

bool showsFrame(MainWindow *window)
{
    return !shownFrame(window).isNull();
}

bool waitForNewFrames(MainWindow *window, int count, int timeoutMs)
{
    auto *view = window->findChild<QLabel *>(QStringLiteral("frameLabel"));
    if (!view)
        return false;
    // Each shown frame is a new pixmap; sampling often enough sees every one
    // at the camera's pace, and counting fewer only makes the wait longer.
    qint64 lastKey = view->pixmap(Qt::ReturnByValue).cacheKey();
    QElapsedTimer clock;
    clock.start();
    int seen = 0;
    while (seen < count && clock.elapsed() < timeoutMs) {
        QTest::qWait(5);
        const qint64 key = view->pixmap(Qt::ReturnByValue).cacheKey();
        if (key != lastKey) {
            lastKey = key;
            ++seen;
        }
    }
    return seen >= count;
}

ModalCloser::ModalCloser()
{
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, this, [this] { closeModal(); });
    timer.start();
}

void ModalCloser::closeModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        titles.append(box->windowTitle());
        texts.append(box->text());
    }
    modal->close();
}

} // namespace WindowTest
