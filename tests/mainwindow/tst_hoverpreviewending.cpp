/*
 * Checks a HoverPreview that shows a hovered picture in a label laid over a live view, and what
 * ends it. init builds a fresh window with the live view and a list side by side, a label, and a
 * preview given all of them. cleanup destroys the preview before the window. showsOverTheLiveView
 * checks that a missing file shows nothing, and that a real one covers the live view and reports
 * its size through sizeShown. endedBy sends one event per data row and expects ended at most once,
 * with the label handed back to the window.
 */
#include "hoverpreview.h"

#include <QDialog>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// What ends the hover preview: the pointer anywhere but over the list, or a menu or a modal
// window that takes the pointer; nothing else.
class TestHoverPreviewEnding : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsOverTheLiveView();
    void endedBy_data();
    void endedBy();

private:
    // One folder for the whole run; init saves the picture into it again before each test,
    // overwriting the last one.
    QTemporaryDir scratch;
    QString picture;
    std::unique_ptr<QWidget> window;
    QWidget *liveView = nullptr;
    QWidget *list = nullptr;
    QLabel *label = nullptr;
    std::unique_ptr<HoverPreview> preview;
};

void TestHoverPreviewEnding::init()
{
    QVERIFY(scratch.isValid());
    picture = scratch.filePath(QStringLiteral("hovered.png"));
    // These 200 by 150 pixels are what showsOverTheLiveView expects back, both in the label's
    // pixmap and as the text "200*150".
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(picture));

    window = std::make_unique<QWidget>();
    window->resize(600, 400);
    liveView = new QWidget(window.get());
    // The live view spans x 0 to 400 and the list x 420 to 580, so the two never overlap and an
    // event sent to one cannot land on the other.
    liveView->setGeometry(0, 0, 400, 300);
    list = new QWidget(window.get());
    list->setGeometry(420, 0, 160, 300);
    label = new QLabel(window.get());
    // The label starts as a child of the window; while a preview is shown it is a child of the
    // live view, and it goes back to the window once the preview ends.
    preview = std::make_unique<HoverPreview>(label, liveView, list, window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestHoverPreviewEnding::cleanup()
{
    // The preview goes first, while the widgets it was handed still exist; the window deletes the
    // label, live view and list along with itself.
    preview.reset();
    window.reset();
}

void TestHoverPreviewEnding::showsOverTheLiveView()
{
    QVERIFY(!label->isVisible());
    QSignalSpy sizes(preview.get(), &HoverPreview::sizeShown);
    // A file that does not exist shows nothing and tells no size, not even an empty one.
    preview->show(scratch.filePath(QStringLiteral("missing.png")));
    QVERIFY(!label->isVisible());
    QVERIFY(sizes.isEmpty());

    preview->show(picture);
    QVERIFY(label->isVisible());
    QCOMPARE(label->parentWidget(), liveView);
    // The label fills the live view's whole 400 by 300 area, in the live view's own coordinates.
    QCOMPARE(label->geometry(), QRect(0, 0, 400, 300));
    // Read off the GUI thread: the size is told when the picture is there.
    QTRY_COMPARE_WITH_TIMEOUT(sizes.size(), 2, 10000);
    // Two reports arrive: an empty text when showing starts, then width*height once the picture
    // has been read.
    QCOMPARE(sizes.first(), QVariantList({QString()}));
    QCOMPARE(sizes.last(), QVariantList({QStringLiteral("200*150")}));
    // The pixmap keeps the picture's own size rather than being scaled up to the 400 by 300 label.
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(200, 150));
}

void TestHoverPreviewEnding::endedBy_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("ends");
    // Each row's first value is a key matched by the branch chain in endedBy; the second says
    // whether that event ends the preview.
    QTest::newRow("the pointer entering the list") << QStringLiteral("enter list") << false;
    QTest::newRow("the pointer moving over the list") << QStringLiteral("move list") << false;
    QTest::newRow("the pointer entering the live view") << QStringLiteral("enter view") << true;
    QTest::newRow("the pointer moving over the window") << QStringLiteral("move window") << true;
    QTest::newRow("a key press") << QStringLiteral("key") << false;
    QTest::newRow("a menu coming up") << QStringLiteral("menu") << true;
    QTest::newRow("a modal dialog coming up") << QStringLiteral("modal") << true;
    QTest::newRow("another window coming up") << QStringLiteral("window") << false;
}

void TestHoverPreviewEnding::endedBy()
{
    QFETCH(QString, what);
    QFETCH(bool, ends);
    preview->show(picture);
    QVERIFY(label->isVisible());
    QSignalSpy ended(preview.get(), &HoverPreview::ended);

    // Builds a synthetic event and delivers it at once: a move at (5, 5) with no buttons held, or
    // a bare event of any other type.
    const auto send = [](QWidget *to, QEvent::Type type) {
        if (type == QEvent::MouseMove) {
            QMouseEvent move(type, QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(to, &move);
        } else {
            QEvent event(type);
            QCoreApplication::sendEvent(to, &event);
        }
    };
    // Declared ahead of the branch so the menu, dialog or window stays up until the checks below
    // have run.
    QMenu menu;
    QDialog dialog;
    QWidget other;
    if (what == QLatin1String("enter list"))
        send(list, QEvent::Enter);
    else if (what == QLatin1String("move list"))
        send(list, QEvent::MouseMove);
    else if (what == QLatin1String("enter view"))
        send(liveView, QEvent::Enter);
    else if (what == QLatin1String("move window"))
        send(window.get(), QEvent::MouseMove);
    else if (what == QLatin1String("key"))
        QTest::keyClick(list, Qt::Key_A);
    else if (what == QLatin1String("menu"))
        menu.popup(QPoint(10, 10));
    else if (what == QLatin1String("modal"))
        dialog.open();
    else
        other.show();

    // sendEvent delivers at once, and a menu or dialog ends the preview as it comes up, so no
    // waiting is needed before these checks.
    QCOMPARE(ended.size(), ends ? 1 : 0);
    QCOMPARE(label->isVisible(), !ends);
    QCOMPARE(label->parentWidget(), ends ? window.get() : liveView);
    // It ends once, by whatever ends it first.
    send(liveView, QEvent::Enter);
    // Rows that had already ended stay at one; rows that had not are now ended by this enter,
    // which also brings them to one.
    QCOMPARE(ended.size(), 1);
}

QTEST_MAIN(TestHoverPreviewEnding)
#include "tst_hoverpreviewending.moc"
