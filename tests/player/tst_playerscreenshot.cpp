#include "aviplayer.h"
#include "camdeskresources.h"
#include "playertestsupport.h"

#include <QDir>
#include <QGuiApplication>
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
    void playerShowsAFrame();
};

void TestPlayerScreenshot::playerShowsAFrame()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    camdeskInitResources();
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

QTEST_MAIN(TestPlayerScreenshot)
#include "tst_playerscreenshot.moc"
