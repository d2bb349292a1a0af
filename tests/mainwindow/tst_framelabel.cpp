#include "framelabel.h"
#include "recordingdevice.h"

#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

void sendMouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button, const QPoint &pos)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void press(QWidget *w, Qt::MouseButton b, const QPoint &p)
{
    sendMouse(w, QEvent::MouseButtonPress, b, p);
}

void release(QWidget *w, Qt::MouseButton b, const QPoint &p)
{
    sendMouse(w, QEvent::MouseButtonRelease, b, p);
}

void move(QWidget *w, const QPoint &p, Qt::MouseButtons held = Qt::NoButton)
{
    QMouseEvent event(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Records every newMouseData without registering the record as a meta-type.
struct MouseDataLog
{
    explicit MouseDataLog(FrameLabel *label)
    {
        QObject::connect(label, &FrameLabel::newMouseData,
                         [this](MouseData data) { received.append(data); });
    }
    QList<MouseData> received;
};

std::unique_ptr<RecordingDevice> record(QWidget *widget)
{
    auto device = std::make_unique<RecordingDevice>(widget->size(), widget->logicalDpiX());
    widget->render(device.get());
    return device;
}

} // namespace

class TestFrameLabel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startState();
    void dragGivesSignedRectangle();
    void rightClick_data();
    void rightClick();
    void moveAndDoubleClickSignals();
    void escape();
    void fullScreenAndBack();
    void crossingAtHalfPixels_data();
    void crossingAtHalfPixels();
    void crossingPixels();
    void dragBoxIsDrawn();
    void fullScreenHint();
    void hintReadableOnAnyPicture_data();
    void hintReadableOnAnyPicture();

private:
    std::unique_ptr<QWidget> window;
    FrameLabel *label = nullptr;
};

void TestFrameLabel::init()
{
    window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    label = new FrameLabel(window.get());
    // As the main window's form sets it up.
    label->setMouseTracking(true);
    label->setScaledContents(true);
    layout->addWidget(label);
    window->resize(640, 480);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestFrameLabel::cleanup()
{
    if (label && !label->parentWidget())
        delete label;
    label = nullptr;
    window.reset();
}

void TestFrameLabel::startState()
{
    QCOMPARE(label->mouseData.selectionBox, QRect(0, 0, 0, 0));
    QVERIFY(!label->mouseData.leftButtonReleased);
    QVERIFY(!label->mouseData.rightButtonReleased);
    QCOMPARE(label->startPoint, QPoint(0, 0));
    QCOMPARE(label->mouseCursorPos, QPoint(0, 0));
    QVERIFY(!label->drawBox);
    QVERIFY(!label->showCrossing);
    QCOMPARE(label->savedParent, window.get());
    QVERIFY(label->autoFillBackground());
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(label->palette().color(group, label->backgroundRole()), QColor(Qt::darkGray));

    const QMetaObject *meta = label->metaObject();
    QStringList signalNames;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        signalNames << QString::fromLatin1(meta->method(i).methodSignature());
    QCOMPARE(signalNames, QStringList({"newMouseData(MouseData)", "onMouseMoveEvent()",
                                       "onMouseDoubleClickE()", "onExitFullScreen()"}));
}

void TestFrameLabel::dragGivesSignedRectangle()
{
    MouseDataLog log(label);
    press(label, Qt::LeftButton, QPoint(100, 100));
    QVERIFY(label->drawBox);
    QCOMPARE(label->dragBox, QRect(100, 100, 0, 0));
    move(label, QPoint(50, 80), Qt::LeftButton);
    QCOMPARE(label->dragBox.topLeft(), QPoint(100, 100));
    QCOMPARE(label->dragBox.width(), -50);
    QCOMPARE(label->dragBox.height(), -20);
    QCOMPARE(label->mouseCursorPos, QPoint(50, 80));
    QVERIFY(log.received.isEmpty());

    release(label, Qt::LeftButton, QPoint(50, 80));
    QVERIFY(!label->drawBox);
    QCOMPARE(log.received.size(), 1);
    QCOMPARE(log.received.at(0).selectionBox, QRect(100, 100, -50, -20));
    QVERIFY(log.received.at(0).leftButtonReleased);
    QVERIFY(!log.received.at(0).rightButtonReleased);
    QVERIFY(!label->mouseData.leftButtonReleased);

    // A second left release without a drag sends nothing.
    release(label, Qt::LeftButton, QPoint(10, 10));
    QCOMPARE(log.received.size(), 1);
}

void TestFrameLabel::rightClick_data()
{
    QTest::addColumn<bool>("duringDrag");
    QTest::newRow("during a drag") << true;
    QTest::newRow("after a drag") << false;
}

void TestFrameLabel::rightClick()
{
    QFETCH(bool, duringDrag);
    MouseDataLog log(label);
    press(label, Qt::LeftButton, QPoint(10, 20));
    move(label, QPoint(30, 60));
    if (!duringDrag)
        release(label, Qt::LeftButton, QPoint(30, 60));
    const int before = log.received.size();

    press(label, Qt::LeftButton, QPoint(200, 200));
    move(label, QPoint(220, 230));
    press(label, Qt::RightButton, QPoint(220, 230));
    release(label, Qt::RightButton, QPoint(220, 230));
    // The right click abandons the drag in progress without a signal.
    QVERIFY(!label->drawBox);
    QCOMPARE(log.received.size(), before);
    release(label, Qt::LeftButton, QPoint(220, 230));
    QCOMPARE(log.received.size(), before);

    press(label, Qt::RightButton, QPoint(5, 5));
    release(label, Qt::RightButton, QPoint(5, 5));
    QCOMPARE(log.received.size(), before + 1);
    const MouseData data = log.received.last();
    QVERIFY(data.rightButtonReleased);
    QVERIFY(!data.leftButtonReleased);
    QCOMPARE(data.selectionBox, duringDrag ? QRect(0, 0, 0, 0) : QRect(10, 20, 20, 40));
    QVERIFY(!label->mouseData.rightButtonReleased);
}

void TestFrameLabel::moveAndDoubleClickSignals()
{
    QSignalSpy moves(label, &FrameLabel::onMouseMoveEvent);
    QSignalSpy doubleClicks(label, &FrameLabel::onMouseDoubleClickE);
    move(label, QPoint(3, 4));
    move(label, QPoint(5, 6));
    QCOMPARE(moves.count(), 2);
    QVERIFY(!label->drawBox);
    QTest::mouseDClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(7, 8));
    QCOMPARE(doubleClicks.count(), 1);
}

void TestFrameLabel::escape()
{
    QSignalSpy exits(label, &FrameLabel::onExitFullScreen);
    QTest::keyClick(label, Qt::Key_Escape);
    QCOMPARE(exits.count(), 0);

    label->goFullScreen();
    QTest::keyClick(label, Qt::Key_A);
    QCOMPARE(exits.count(), 0);
    QTest::keyClick(label, Qt::Key_Escape);
    QCOMPARE(exits.count(), 1);

    label->leaveFullScreen();
    QTest::keyClick(label, Qt::Key_Escape);
    QCOMPARE(exits.count(), 1);
}

void TestFrameLabel::fullScreenAndBack()
{
    label->setMinimumSize(320, 240);
    label->setMaximumSize(800, 600);
    label->goFullScreen();
    QVERIFY(!label->parentWidget());
    QVERIFY(label->isWindow());
    QVERIFY(label->isFullScreen());
    QVERIFY(label->hasScaledContents());
    QCOMPARE(label->minimumSize(), QSize(0, 0));
    QCOMPARE(label->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QCOMPARE(label->savedParent, window.get());
    QCOMPARE(label->savedMinimumSize, QSize(320, 240));
    QCOMPARE(label->savedMaximumSize, QSize(800, 600));

    label->leaveFullScreen();
    QCOMPARE(label->parentWidget(), window.get());
    QVERIFY(!label->isWindow());
    QVERIFY(!label->isFullScreen());
    QCOMPARE(label->minimumSize(), QSize(320, 240));
    QCOMPARE(label->maximumSize(), QSize(800, 600));
    QCOMPARE(label->windowFlags() & Qt::WindowType_Mask, Qt::Widget);
}

void TestFrameLabel::crossingAtHalfPixels_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("641 x 481") << QSize(641, 481);
    QTest::newRow("640 x 480") << QSize(640, 480);
}

void TestFrameLabel::crossingAtHalfPixels()
{
    QFETCH(QSize, size);
    label->setParent(nullptr);
    label->resize(size);
    label->showCrossing = false;
    QVERIFY(record(label)->recorder()->lines.isEmpty());

    label->showCrossing = true;
    const auto device = record(label);
    const QList<RecordedLine> &lines = device->recorder()->lines;
    QCOMPARE(lines.size(), 2);
    const qreal w = size.width();
    const qreal h = size.height();
    QCOMPARE(lines.at(0).line, QLineF(0, h / 2, w, h / 2));
    QCOMPARE(lines.at(1).line, QLineF(w / 2, 0, w / 2, h));
    if (size.width() == 641)
        QCOMPARE(lines.at(1).line.x1(), 320.5);
    for (const RecordedLine &line : lines) {
        QCOMPARE(line.pen.color(), QColor(Qt::blue));
        QVERIFY(line.pen.isCosmetic());
    }
}

void TestFrameLabel::crossingPixels()
{
    // The rasterised crossing is blue through the middle and absent elsewhere.
    label->showCrossing = true;
    label->resize(641, 481);
    QImage image(label->size(), QImage::Format_RGB32);
    label->render(&image);
    const QColor blue(Qt::blue);
    QVERIFY(image.pixelColor(100, 240) == blue || image.pixelColor(100, 241) == blue);
    QVERIFY(image.pixelColor(320, 100) == blue || image.pixelColor(321, 100) == blue);
    QCOMPARE(image.pixelColor(100, 100), QColor(Qt::darkGray));
}

void TestFrameLabel::dragBoxIsDrawn()
{
    QVERIFY(record(label)->recorder()->rects.isEmpty());
    press(label, Qt::LeftButton, QPoint(100, 100));
    move(label, QPoint(150, 130));
    const auto device = record(label);
    const QList<RecordedRect> &rects = device->recorder()->rects;
    QCOMPARE(rects.size(), 1);
    QCOMPARE(rects.at(0).rect.topLeft(), QPointF(100, 100));
    QCOMPARE(rects.at(0).pen.color(), QColor(Qt::blue));

    // The release asks for no repaint; the next paint draws no box.
    release(label, Qt::LeftButton, QPoint(150, 130));
    QVERIFY(record(label)->recorder()->rects.isEmpty());
}

void TestFrameLabel::fullScreenHint()
{
    QVERIFY(record(label)->recorder()->texts.isEmpty());
    label->showCrossing = true;
    label->goFullScreen();
    QVERIFY(label->isFullScreen());
    const auto device = record(label);
    const RecordingPaintEngine *recorder = device->recorder();
    QCOMPARE(recorder->texts.size(), 1);
    const RecordedText &hint = recorder->texts.at(0);
    QCOMPARE(hint.text, QStringLiteral("Press Esc to exit full-screen mode"));
    QCOMPARE(hint.position, QPointF(10, 20));
    QCOMPARE(hint.font.pointSize(), 14);
    QCOMPARE(hint.pen.color(), QColor(Qt::black));
    // The crossing spans the whole full-screen label, and is drawn before the hint.
    QCOMPARE(recorder->lines.size(), 2);
    QCOMPARE(recorder->lines.at(0).line.x2(), qreal(label->width()));
    label->leaveFullScreen();
    QVERIFY(record(label)->recorder()->texts.isEmpty());
}

void TestFrameLabel::hintReadableOnAnyPicture_data()
{
    QTest::addColumn<QColor>("picture");
    QTest::newRow("black") << QColor(Qt::black);
    QTest::newRow("white") << QColor(Qt::white);
    QTest::newRow("dark grey") << QColor(40, 40, 40);
}

void TestFrameLabel::hintReadableOnAnyPicture()
{
    // Dark text with a light edge: both must stand out from the picture.
    QFETCH(QColor, picture);
    QImage frame(640, 480, QImage::Format_RGB32);
    frame.fill(picture);
    label->setFrame(frame, QImage());
    label->goFullScreen();
    QImage shown(label->size(), QImage::Format_RGB32);
    label->render(&shown);
    int dark = 0;
    int light = 0;
    for (int y = 0; y < 28; ++y) {
        for (int x = 0; x < qMin(shown.width(), 360); ++x) {
            const int grey = qGray(shown.pixel(x, y));
            dark += grey < 50;
            light += grey > 200;
        }
    }
    QVERIFY2(dark > 300 && light > 300,
             qPrintable(QStringLiteral("%1 dark, %2 light pixels").arg(dark).arg(light)));
    label->leaveFullScreen();
}

QTEST_MAIN(TestFrameLabel)
#include "tst_framelabel.moc"
