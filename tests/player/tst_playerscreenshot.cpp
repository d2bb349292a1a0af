#include "aviplayer.h"
#include "camdeskresources.h"
#include "playertestsupport.h"
#include "windowtestsupport.h"

#include <QDir>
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
    void unplayableFileKeepsTheVideoLayout();
};

void TestPlayerScreenshot::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    camdeskInitResources();
}

void TestPlayerScreenshot::playerShowsAFrame()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString video = folder.filePath(QStringLiteral("recording.avi"));
    QVERIFY(recordVideo(folder.path(), video, 150));

    QWidget list;
    auto *window = new AviPlayer(&list, video);
    window->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    Phonon::MediaObject *player = playing(window);
    QTRY_VERIFY_WITH_TIMEOUT(player->state() == Phonon::PlayingState, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(player->currentTime() >= 1000, 15000);
    // Held still, so that the shot and the check see the same frame.
    player->pause();
    QTRY_VERIFY_WITH_TIMEOUT(player->state() == Phonon::PausedState, 15000);

    QWidget *view = picture(window);
    const QPixmap shot = window->windowHandle()->screen()->grabWindow(window->winId());
    const QString artifacts = QStringLiteral(ARTIFACTS_DIR);
    QDir().mkpath(artifacts);
    QVERIFY(shot.save(artifacts + QStringLiteral("/player.png")));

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

// A photo named .avi is refused; the window the X server shows keeps the size of the video
// layout, not the narrow one of sound alone.
void TestPlayerScreenshot::unplayableFileKeepsTheVideoLayout()
{
    QTemporaryDir folder;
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
    QTest::qWait(1000);

    const QPixmap shot = window->windowHandle()->screen()->grabWindow(window->winId());
    const QString artifacts = QStringLiteral(ARTIFACTS_DIR);
    QDir().mkpath(artifacts);
    QVERIFY(shot.save(artifacts + QStringLiteral("/player-refused.png")));
    QCOMPARE(shot.size(), QSize(826, 561));
}

QTEST_MAIN(TestPlayerScreenshot)
#include "tst_playerscreenshot.moc"
