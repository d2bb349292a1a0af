/*
 * Hovering over a photo list item shows that item's picture over the live view. The tests emit the
 * list's mouseInItem and mouseOutItem signals directly instead of moving a pointer. The preview
 * label's tool tip and the status label both carry the size that was read, as width*height.
 * Waiting on the tool tip tells the test that the background read has finished. A file whose
 * header claims too many pixels gets a light text message on the view's dark ground instead of a
 * picture.
 */
#include "windowtestsupport.h"

#include "framelabel.h"
#include "mainwindow.h"
#include "photoview.h"
#include "testsupport.h"

#include <QAction>
#include <QLabel>
#include <QtTest>

using namespace WindowTest;

// The picture of the list item under the pointer, shown over the live view.
class TestHoverPreview : public WindowFixture
{
    Q_OBJECT

private slots:
    void hoverPreview();
    void hoverPreviewNeverBlocks();
    void hoverPreviewAtTheSizeShown_data();
    void hoverPreviewAtTheSizeShown();
};

void TestHoverPreview::hoverPreview()
{
    buildWindow({});
    auto *view = child<FrameLabel>(window.get(), "frameLabel");
    auto *preview = child<QLabel>(window.get(), "PreviewLabel");
    PhotoView *photos = list("PhotolistView");
    const QString picture = scratch->filePath(QStringLiteral("hovered.png"));
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(picture));

    // A file that does not exist brings up no preview at all. An unreadable pipe, by contrast,
    // still shows the preview and reports 0*0.
    emit photos->mouseInItem(scratch->filePath(QStringLiteral("missing.png")));
    QVERIFY(!preview->isVisible());

    emit photos->mouseInItem(picture);
    QVERIFY(preview->isVisible());
    // While it is shown, the preview is reparented into the live view and covers it exactly. On
    // leaving, it goes back to the main window.
    QCOMPARE(preview->parentWidget(), view);
    QCOMPARE(preview->geometry(), QRect(QPoint(0, 0), view->size()));
    // The picture is read off the GUI thread and shows when it is ready.
    QTRY_COMPARE_WITH_TIMEOUT(preview->toolTip(), QStringLiteral("200*150"), 10000);
    QCOMPARE(statusLabel(window.get())->text(), QStringLiteral("200*150"));
    QCOMPARE(preview->pixmap(Qt::ReturnByValue).size(), QSize(200, 150));

    // The same item again does not read the file again.
    QImage other(50, 40, QImage::Format_RGB32);
    other.fill(Qt::red);
    QVERIFY(other.save(picture));
    emit photos->mouseInItem(picture);
    // For 100 ms the tool tip must keep the first size. A second read would have replaced it with
    // 50*40.
    QVERIFY(staysFor([&] { return preview->toolTip() == QStringLiteral("200*150"); }, 100));

    emit photos->mouseOutItem();
    QVERIFY(!preview->isVisible());
    QCOMPARE(preview->parentWidget(), window.get());
    // Once the preview is gone, the status goes back to the size of the checked preview-size
    // action.
    QCOMPARE(statusLabel(window.get())->text(), QStringLiteral("640*480"));
    QVERIFY(action(window.get(), "action640_480")->isChecked());

    // Once left, the item is read afresh.
    emit photos->mouseInItem(picture);
    QTRY_COMPARE_WITH_TIMEOUT(preview->toolTip(), QStringLiteral("50*40"), 10000);
}

void TestHoverPreview::hoverPreviewNeverBlocks()
{
    buildWindow({});
    auto *preview = child<QLabel>(window.get(), "PreviewLabel");
    // The pipe never delivers data. The preview must still appear at once, and the read must end
    // as 0*0 with no pixmap. The blockedReaders check requires that no read is left waiting on the
    // pipe.
    const StalledPipe pipe(scratch->filePath(QStringLiteral("listed pipe.jpg")));
    emit list("PhotolistView")->mouseInItem(pipe.path());
    QVERIFY(preview->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(preview->toolTip(), QStringLiteral("0*0"), 10000);
    QCOMPARE(statusLabel(window.get())->text(), QStringLiteral("0*0"));
    QVERIFY(preview->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(pipe.blockedReaders(), 0);
}

void TestHoverPreview::hoverPreviewAtTheSizeShown_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QSize>("claimed");
    // A refused row writes only a header from jpegClaiming. Any other row saves a real image.
    // Either way, the tool tip and status must show the claimed size.
    QTest::addColumn<bool>("refused");
    QTest::newRow("larger than the view") << "large.jpg" << QSize(2592, 1944) << false;
    // A file of a few kilobytes whose header claims 900 million pixels.
    QTest::newRow("claims 30000x30000") << "large.jpg" << QSize(30000, 30000) << true;
    // Placeholders in the name are the name's own.
    QTest::newRow("name with placeholders") << "pct%2 %1.jpg" << QSize(8193, 8193) << true;
    // With a 120-character name, the message is only checked for its ending (see the branch on
    // name length below).
    QTest::newRow("long name") << QString(120, QLatin1Char('n')) + QStringLiteral(".jpg")
                               << QSize(30000, 30000) << true;
}

void TestHoverPreview::hoverPreviewAtTheSizeShown()
{
    QFETCH(QString, fileName);
    QFETCH(QSize, claimed);
    QFETCH(bool, refused);
    buildWindow({});
    auto *view = child<FrameLabel>(window.get(), "frameLabel");
    auto *preview = child<QLabel>(window.get(), "PreviewLabel");
    const QString picture = scratch->filePath(fileName);
    if (refused) {
        QVERIFY(writeFile(picture, jpegClaiming(claimed)));
    } else {
        QImage image(claimed, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(picture));
    }

    emit list("PhotolistView")->mouseInItem(picture);
    // For example, 2592 by 1944 gives "2592*1944".
    const QString size = QStringLiteral("%1*%2").arg(QString::number(claimed.width()),
                                                     QString::number(claimed.height()));
    QTRY_COMPARE_WITH_TIMEOUT(preview->toolTip(), size, 10000);
    QCOMPARE(statusLabel(window.get())->text(), size);
    const QSize shown = preview->pixmap(Qt::ReturnByValue).size();
    if (!refused) {
        QVERIFY(preview->text().isEmpty());
        // A picture that is not refused is scaled to fit the view with its aspect kept. It carries
        // no text.
        QCOMPARE(shown, claimed.scaled(view->size(), Qt::KeepAspectRatio));
        return;
    }
    // A refused picture gets no pixmap, only the message.
    QVERIFY(shown.isEmpty());
    // Names shorter than 40 characters are compared in the whole message. Longer ones are only
    // checked for the part after the name. The two-argument arg fills both placeholders in one
    // pass, so "%2 %1" inside the name stays as written.
    if (fileName.size() < 40)
        QCOMPARE(preview->text(),
                 QStringLiteral("%1 is too large to show: %2 pixels.").arg(fileName, size));
    else
        QVERIFY2(preview->text().endsWith(
                     QStringLiteral(".jpg is too large to show: %1 pixels.").arg(size)),
                 qPrintable(preview->text()));
    // Light on the view's dark ground whatever the live picture, and wrapped inside the view.
    const QRect needed = preview->fontMetrics().boundingRect(
        preview->rect(), Qt::AlignCenter | Qt::TextWordWrap, preview->text());
    // The wrapped text, laid out in the label's own rectangle, has to fit inside it.
    QVERIFY2(preview->rect().contains(needed),
             qPrintable(QStringLiteral("%1 in %2").arg(needed.width()).arg(preview->width())));
    const QImage drawn = view->grab().toImage();
    // A corner pixel away from the text must be the dark gray ground.
    QCOMPARE(drawn.pixelColor(2, 2), QColor(Qt::darkGray));
    // Pixels with lightness above 200 inside the text's rectangle are counted. More than 100 shows
    // the text is drawn light.
    int light = 0;
    for (int y = needed.top(); y <= needed.bottom(); ++y) {
        for (int x = needed.left(); x <= needed.right(); ++x)
            light += drawn.pixelColor(x, y).lightness() > 200 ? 1 : 0;
    }
    QVERIFY2(light > 100, qPrintable(QString::number(light)));
}

QTEST_MAIN(TestHoverPreview)
#include "tst_hoverpreview.moc"
