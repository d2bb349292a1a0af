/*
 * Exercises PhotoView as a file list whose double clicks open AviPlayer windows. The two tests
 * build views that differ only in the object name given by makeView: the one named as the video
 * list opens a player per double click on a video, and the one named as the photo list opens none.
 * initTestCase writes a still, a ten-frame clip and a still sharing the clip's base name into a
 * temporary folder. Players are dialog windows found as children of the view, so destroying the
 * view also destroys them.
 */
#include "aviplayer.h"
#include "photoview.h"
#include "testsupport.h"

#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Opening items of the lists: a video opens a new player on every double click.
class TestVideoList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void doubleClickOpensAPlayerPerVideo_data();
    void doubleClickOpensAPlayerPerVideo();
    void photoDoubleClickOpensNoPlayer();

private:
    // The view has no parent and is held by a unique_ptr, so resetting the pointer deletes it
    // along with its child players.
    std::unique_ptr<PhotoView> makeView(const QString &name)
    {
        auto view = std::make_unique<PhotoView>(nullptr);
        view->setObjectName(name);
        return view;
    }
    // The first click of a double click makes the item current.
    static void doubleClick(PhotoView *view, int row, Qt::MouseButton button)
    {
        // The row's visual rect is valid only once items are laid out, which is why the tests call
        // doItemsLayout first.
        const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
        QTest::mouseClick(view->viewport(), button, Qt::NoModifier, at);
        QTest::mouseDClick(view->viewport(), button, Qt::NoModifier, at);
    }

    QTemporaryDir folder;
    QString photo;
    QString video;
};

void TestVideoList::initTestCase()
{
    QVERIFY(folder.isValid());
    // The lists keep their files in the application's data folder.
    setTestProgramName();
    photo = folder.filePath(QStringLiteral("a.jpg"));
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(photo));
    video = folder.filePath(QStringLiteral("v.avi"));
    // A ten-frame 64 by 48 clip, the same size as the still.
    QVERIFY(writeClip(video, 10, cv::Size(64, 48)));
    // A still with the clip's base name, used by the third data row.
    QVERIFY(image.save(folder.filePath(QStringLiteral("v.jpg"))));
}

void TestVideoList::doubleClickOpensAPlayerPerVideo_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("listed");
    // Both buttons open a player. Listing v.jpg still opens the video, as the title check below
    // shows.
    QTest::newRow("left, the video") << int(Qt::LeftButton) << QStringLiteral("v.avi");
    QTest::newRow("right, the video") << int(Qt::RightButton) << QStringLiteral("v.avi");
    QTest::newRow("left, the still") << int(Qt::LeftButton) << QStringLiteral("v.jpg");
}

void TestVideoList::doubleClickOpensAPlayerPerVideo()
{
    QFETCH(int, button);
    QFETCH(QString, listed);
    auto view = makeView(QStringLiteral("VideolistView"));
    view->addFile(photo);
    view->addFile(folder.filePath(listed));
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    view->doItemsLayout();

    doubleClick(view.get(), 1, Qt::MouseButton(button));
    // A second double click on the same row opens a second player rather than reusing the first.
    doubleClick(view.get(), 1, Qt::MouseButton(button));
    const QList<AviPlayer *> players = view->findChildren<AviPlayer *>();
    QCOMPARE(players.size(), 2);
    for (AviPlayer *player : players) {
        // The title is the video's path even when the listed file was v.jpg.
        QCOMPARE(player->windowTitle(), video);
        QVERIFY(player->isWindow());
        QVERIFY(player->isVisible());
        QVERIFY(player->windowFlags() & Qt::Dialog);
    }
    // Players go with the list.
    QPointer<AviPlayer> first(players.first());
    view.reset();
    // The QPointer turns null once the view's deletion has taken its child players with it.
    QVERIFY(first.isNull());
}

void TestVideoList::photoDoubleClickOpensNoPlayer()
{
    auto view = makeView(QStringLiteral("PhotolistView"));
    view->addFile(video);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    view->doItemsLayout();
    doubleClick(view.get(), 0, Qt::LeftButton);
    QVERIFY(view->findChildren<AviPlayer *>().isEmpty());
    // No item: nothing opens.
    auto videos = makeView(QStringLiteral("VideolistView"));
    // An invalid index is ignored even by the video list.
    videos->openItem(QModelIndex());
    QVERIFY(videos->findChildren<AviPlayer *>().isEmpty());
}

QTEST_MAIN(TestVideoList)
#include "tst_videolist.moc"
