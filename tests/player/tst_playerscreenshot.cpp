#include "aviplayer.h"
#include "camdeskresources.h"
#include "playertestsupport.h"
#include "testsupport.h"
#include "windowtestsupport.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <phonon/MediaObject>

using namespace PlayerTest;

// The player on an X server showing a recorded frame; the picture is kept as an artifact.
class TestPlayerScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void playerShowsAFrame();
    void pictureFillsTheVideoArea_data();
    void pictureFillsTheVideoArea();
    void unplayableFileKeepsTheVideoLayout();

private:
    QTemporaryDir folder;
};

namespace {

// Where the picture lies on the X screen within the area: the bounds of its coloured pixels.
// Every edge of the stand-in camera's colour bars has a bright colour, unlike the black
// around them.
QRect pictureExtent(const QImage &screen, const QRect &area)
{
    const QImage shown = screen.copy(area).convertToFormat(QImage::Format_RGB32);
    QRect extent;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            if (qMax(qMax(qRed(pixel), qGreen(pixel)), qBlue(pixel)) > 40)
                extent |= QRect(x, y, 1, 1);
        }
    }
    return extent;
}

// Shows the player and holds it still once it has played `ms` milliseconds, so that a shot
// and its check see the same frame.
bool showPausedAfter(AviPlayer *window, qint64 ms)
{
    window->showNormal();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    Phonon::MediaObject *player = playing(window);
    if (!QTest::qWaitFor([&] { return player->currentTime() >= ms; }, 15000))
        return false;
    player->pause();
    return QTest::qWaitFor([&] { return player->state() == Phonon::PausedState; }, 15000);
}

// Keeps a shot for CI.
bool keepShot(const QPixmap &shot, const QString &name)
{
    const QString artifacts = QStringLiteral(ARTIFACTS_DIR);
    QDir().mkpath(artifacts);
    return shot.save(artifacts + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QString describe(const QRect &rect)
{
    return QStringLiteral("%1x%2 at %3,%4")
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x())
        .arg(rect.y());
}

} // namespace

void TestPlayerScreenshot::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    camdeskInitResources();
}

void TestPlayerScreenshot::playerShowsAFrame()
{
    QVERIFY(folder.isValid());
    const QString video = folder.filePath(QStringLiteral("recording.avi"));
    QVERIFY(recordVideo(folder.path(), video, 150));

    QWidget list;
    auto *window = new AviPlayer(&list, video);
    QVERIFY(showPausedAfter(window, 1000));

    QWidget *view = picture(window);
    const QPixmap shot = window->windowHandle()->screen()->grabWindow(window->winId());
    QVERIFY(keepShot(shot, QStringLiteral("player")));

    // The colour bars of the stand-in camera fill the picture area.
    const QRect area(view->mapTo(window, QPoint(0, 0)), view->size());
    const QImage frame = shot.toImage().copy(area).convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < frame.height(); y += 4) {
        for (int x = 0; x < frame.width(); x += 4)
            colours.insert(frame.pixel(x, y) & 0xf0f0f0);
    }
    QVERIFY2(colours.size() >= 6, qPrintable(QString::number(colours.size())));
}

void TestPlayerScreenshot::pictureFillsTheVideoArea_data()
{
    QTest::addColumn<QSize>("windowSize");
    // The area it opens with is wider than a 3:2 picture; the narrow one is taller.
    QTest::newRow("as it opens") << QSize();
    QTest::newRow("resized narrow") << QSize(600, 800);
}

// A 720 x 480 recording is as tall or as wide as the picture area, in its own shape.
void TestPlayerScreenshot::pictureFillsTheVideoArea()
{
    QFETCH(QSize, windowSize);
    QVERIFY(folder.isValid());
    const QString video = folder.filePath(QStringLiteral("wide.avi"));
    if (!QFile::exists(video))
        QVERIFY(recordVideo(folder.path(), video, 60, QSize(720, 480)));

    QWidget list;
    auto *window = new AviPlayer(&list, video);
    QVERIFY(showPausedAfter(window, 500));
    // Resized once playing, since the first playing state puts the window at its stored place.
    if (windowSize.isValid()) {
        window->resize(windowSize);
        QTRY_COMPARE(window->size(), windowSize);
    }

    QWidget *view = picture(window);
    const QRect area(view->mapToGlobal(QPoint(0, 0)), view->size());
    const double scale = qMin(area.width() / 720.0, area.height() / 480.0);
    const QSize fitted(qRound(720 * scale), qRound(480 * scale));
    QScreen *screen = window->windowHandle()->screen();
    QRect extent;
    // Until the frame is drawn at the area's size.
    const bool fills = QTest::qWaitFor(
        [&] {
            extent = pictureExtent(screen->grabWindow(0).toImage(), area);
            return qAbs(extent.width() - fitted.width()) <= 2
                   && qAbs(extent.height() - fitted.height()) <= 2;
        },
        10000);
    QVERIFY(
        keepShot(screen->grabWindow(0), QStringLiteral("player-")
                                            + QString::fromLatin1(QTest::currentDataTag())
                                                  .replace(QLatin1Char(' '), QLatin1Char('-'))));
    QVERIFY2(fills, qPrintable(QStringLiteral("picture %1 in an area of %2x%3, %4x%5 expected")
                                   .arg(describe(extent))
                                   .arg(area.width())
                                   .arg(area.height())
                                   .arg(fitted.width())
                                   .arg(fitted.height())));
    // In the middle of the area.
    QVERIFY2(qAbs(extent.center().x() - area.width() / 2) <= 2
                 && qAbs(extent.center().y() - area.height() / 2) <= 2,
             qPrintable(describe(extent)));
}

// A photo named .avi is refused; the window the X server shows keeps the size of the video
// layout, not the narrow one of sound alone.
void TestPlayerScreenshot::unplayableFileKeepsTheVideoLayout()
{
    QVERIFY(folder.isValid());
    const QString photo = folder.filePath(QStringLiteral("photo.avi"));
    QImage bars(320, 240, QImage::Format_RGB32);
    bars.fill(Qt::darkCyan);
    QVERIFY(bars.save(photo, "JPG"));

    WindowTest::ModalCloser closer;
    QWidget list;
    auto *window = new AviPlayer(&list, photo);
    window->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_COMPARE_WITH_TIMEOUT(closer.titles, QStringList{QStringLiteral("Error opening files")},
                              15000);
    Phonon::MediaObject *player = playing(window);
    QTRY_VERIFY_WITH_TIMEOUT(player->state() == Phonon::StoppedState, 15000);
    QVERIFY(staysFor([&] { return window->size() == QSize(826, 561); }, 1000));

    const QPixmap shot = window->windowHandle()->screen()->grabWindow(window->winId());
    QVERIFY(keepShot(shot, QStringLiteral("player-refused")));
    QCOMPARE(shot.size(), QSize(826, 561));
}

QTEST_MAIN(TestPlayerScreenshot)
#include "tst_playerscreenshot.moc"
