/*
 * Tests FrameLabel, the widget that shows camera frames. The cases cover the mouse selection and
 * the MouseData record it signals, right clicks, the move and double-click signals, Escape, and
 * the round trip to full screen and back. They also check what is painted: the crossing lines,
 * drag box, hint text, background fills and paint regions. Each case gets a fresh 640 x 480 window
 * whose layout holds the label, set up with mouse tracking and scaled contents. Painting is
 * checked either by rendering into a RecordingDevice, whose recorder lists lines, rects, texts and
 * fills, or by rendering real pixels.
 */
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
    // On a release the button has just gone up, so no button is held; for a press, the pressed
    // button is held.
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
    // A move carries no button of its own; held says whether a drag button is down.
    QMouseEvent event(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Records every newMouseData without registering the record as a meta-type.
struct MouseDataLog
{
    explicit MouseDataLog(FrameLabel *label)
    {
        // A plain lambda connection is used, so MouseData never has to be a registered meta-type
        // as QSignalSpy would require.
        QObject::connect(label, &FrameLabel::newMouseData,
                         [this](MouseData data) { received.append(data); });
    }
    QList<MouseData> received;
};

std::unique_ptr<RecordingDevice> record(QWidget *widget)
{
    // Renders at the widget's own size and logical DPI into a device that records paint calls
    // rather than pixels.
    auto device = std::make_unique<RecordingDevice>(widget->size(), widget->logicalDpiX());
    widget->render(device.get());
    return device;
}

// A camera frame of that size and format, with the picture the processing
// thread would give for a view of viewSize (none when viewSize is empty).
struct TestFrame
{
    TestFrame(const QSize &size, QImage::Format format, const QSize &viewSize)
        : frame(size, format)
    {
        // This colour is what styleSheetBesideThePicture expects wherever the picture shows.
        frame.fill(QColor(200, 120, 40));
        if (!viewSize.isEmpty())
            scaled = frame.scaled(viewSize, Qt::KeepAspectRatio);
    }
    QImage frame;
    QImage scaled;
};

// The regions a widget is asked to paint.
class PaintLog : public QObject
{
public:
    explicit PaintLog(QWidget *widget) { widget->installEventFilter(this); }
    QList<QRegion> regions;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            regions.append(static_cast<QPaintEvent *>(event)->region());
        // Returning false lets the paint event still reach the widget; only its region is logged.
        return false;
    }
};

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
    void backgroundOnlyBesideThePicture_data();
    void backgroundOnlyBesideThePicture();
    void framesArePaintedAtOnceWhereSeen_data();
    void framesArePaintedAtOnceWhereSeen();
    void styleSheetBesideThePicture();

private:
    std::unique_ptr<QWidget> window;
    // Owned by window while parented. After goFullScreen without leaveFullScreen it has no parent,
    // so cleanup deletes it itself.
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
    // A label still full screen has left window's children, so window.reset would not delete it.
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
    // The background is filled by the widget in dark grey in every palette group, which later
    // cases expect beside the picture.
    QVERIFY(label->autoFillBackground());
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(label->palette().color(group, label->backgroundRole()), QColor(Qt::darkGray));

    const QMetaObject *meta = label->metaObject();
    QStringList signalNames;
    // methodOffset skips inherited methods, so only FrameLabel's own are compared, in declaration
    // order.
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
    // The press point becomes the top-left corner with an empty size.
    QCOMPARE(label->dragBox, QRect(100, 100, 0, 0));
    move(label, QPoint(50, 80), Qt::LeftButton);
    QCOMPARE(label->dragBox.topLeft(), QPoint(100, 100));
    // Dragging up and to the left gives negative sizes instead of a normalised rectangle:
    // (100,100) to (50,80) gives -50 by -20.
    QCOMPARE(label->dragBox.width(), -50);
    QCOMPARE(label->dragBox.height(), -20);
    QCOMPARE(label->mouseCursorPos, QPoint(50, 80));
    // Nothing is sent during the drag; only the release sends a record.
    QVERIFY(log.received.isEmpty());

    release(label, Qt::LeftButton, QPoint(50, 80));
    QVERIFY(!label->drawBox);
    QCOMPARE(log.received.size(), 1);
    QCOMPARE(log.received.at(0).selectionBox, QRect(100, 100, -50, -20));
    QVERIFY(log.received.at(0).leftButtonReleased);
    QVERIFY(!log.received.at(0).rightButtonReleased);
    // Only the copy sent carries the release flag; the label's own record is false again
    // afterwards.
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
    // The move carries no held button, yet the box still follows it because the drag is under way.
    move(label, QPoint(30, 60));
    if (!duringDrag)
        release(label, Qt::LeftButton, QPoint(30, 60));
    // The first drag's own signal, if any, is not counted in what follows.
    const int before = log.received.size();

    // A second drag starts, for the right click below to interrupt.
    press(label, Qt::LeftButton, QPoint(200, 200));
    move(label, QPoint(220, 230));
    press(label, Qt::RightButton, QPoint(220, 230));
    release(label, Qt::RightButton, QPoint(220, 230));
    // The right click abandons the drag in progress without a signal.
    QVERIFY(!label->drawBox);
    QCOMPARE(log.received.size(), before);
    release(label, Qt::LeftButton, QPoint(220, 230));
    QCOMPARE(log.received.size(), before);

    // A right click on its own sends exactly one record.
    press(label, Qt::RightButton, QPoint(5, 5));
    release(label, Qt::RightButton, QPoint(5, 5));
    QCOMPARE(log.received.size(), before + 1);
    const MouseData data = log.received.last();
    QVERIFY(data.rightButtonReleased);
    QVERIFY(!data.leftButtonReleased);
    // After a finished drag the record keeps that drag's box: (10,20) to (30,60) gives 20 x 40.
    // When both drags were abandoned, the box is the empty starting one.
    QCOMPARE(data.selectionBox, duringDrag ? QRect(0, 0, 0, 0) : QRect(10, 20, 20, 40));
    QVERIFY(!label->mouseData.rightButtonReleased);
}

void TestFrameLabel::moveAndDoubleClickSignals()
{
    QSignalSpy moves(label, &FrameLabel::onMouseMoveEvent);
    QSignalSpy doubleClicks(label, &FrameLabel::onMouseDoubleClickE);
    move(label, QPoint(3, 4));
    move(label, QPoint(5, 6));
    // Each move emits the move signal, but without a press it starts no box.
    QCOMPARE(moves.count(), 2);
    QVERIFY(!label->drawBox);
    QTest::mouseDClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(7, 8));
    QCOMPARE(doubleClicks.count(), 1);
}

void TestFrameLabel::escape()
{
    QSignalSpy exits(label, &FrameLabel::onExitFullScreen);
    QTest::keyClick(label, Qt::Key_Escape);
    // Escape is ignored outside full screen, and other keys are ignored in full screen.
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
    // Limits are set so the test can see them saved and cleared, letting the label take the
    // screen's size.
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
    // After returning, no window flags are left over: the label is a plain child widget again.
    QCOMPARE(label->windowFlags() & Qt::WindowType_Mask, Qt::Widget);
}

void TestFrameLabel::crossingAtHalfPixels_data()
{
    QTest::addColumn<QSize>("size");
    // An odd size puts the centre on a half pixel: 641 / 2 = 320.5; the even row checks the
    // whole-number case.
    QTest::newRow("641 x 481") << QSize(641, 481);
    QTest::newRow("640 x 480") << QSize(640, 480);
}

void TestFrameLabel::crossingAtHalfPixels()
{
    QFETCH(QSize, size);
    // Taken out of the window so that its size is the one set here and not the layout's.
    label->setParent(nullptr);
    label->resize(size);
    label->showCrossing = false;
    QVERIFY(record(label)->recorder()->lines.isEmpty());

    label->showCrossing = true;
    const auto device = record(label);
    const QList<RecordedLine> &lines = device->recorder()->lines;
    // The horizontal line comes first, then the vertical one, both through the exact centre in
    // floating point.
    QCOMPARE(lines.size(), 2);
    const qreal w = size.width();
    const qreal h = size.height();
    QCOMPARE(lines.at(0).line, QLineF(0, h / 2, w, h / 2));
    QCOMPARE(lines.at(1).line, QLineF(w / 2, 0, w / 2, h));
    if (size.width() == 641)
        QCOMPARE(lines.at(1).line.x1(), 320.5);
    for (const RecordedLine &line : lines) {
        QCOMPARE(line.pen.color(), QColor(Qt::blue));
        // Cosmetic, so the lines stay one device pixel wide whatever the transform.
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
    // The line at 240.5 may land on either of the two neighbouring rows when rasterised, and
    // likewise the columns around 320.5.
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
    // Only its corner is checked; the corner stays at the press point.
    QCOMPARE(rects.at(0).rect.topLeft(), QPointF(100, 100));
    QCOMPARE(rects.at(0).pen.color(), QColor(Qt::blue));

    // The release asks for no repaint; the next paint draws no box.
    release(label, Qt::LeftButton, QPoint(150, 130));
    // No box is drawn once the button is up.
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
    // The hint sits at (10,20) in 14-point black text.
    QCOMPARE(hint.position, QPointF(10, 20));
    QCOMPARE(hint.font.pointSize(), 14);
    QCOMPARE(hint.pen.color(), QColor(Qt::black));
    // The crossing spans the whole full-screen label, and is drawn before the hint.
    QCOMPARE(recorder->lines.size(), 2);
    // Reaching the label's full-screen width shows that the crossing follows the label's current
    // size.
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
    // A uniform frame with no scaled picture, so the hint is checked over a single flat colour.
    label->setFrame(frame, QImage());
    label->goFullScreen();
    QImage shown(label->size(), QImage::Format_RGB32);
    label->render(&shown);
    int dark = 0;
    int light = 0;
    // Counts very dark (below 50) and very light (above 200) grey levels in the top-left 360 x 28
    // area around the hint. More than 300 of each means both the text and its edge show, on black,
    // white and dark grey alike.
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

void TestFrameLabel::backgroundOnlyBesideThePicture_data()
{
    QTest::addColumn<QSize>("frameSize");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("scaledToView");
    QTest::addColumn<QRegion>("background");

    const QRegion whole(0, 0, 640, 480);
    QTest::newRow("no picture") << QSize() << int(QImage::Format_RGB32) << true << whole;
    QTest::newRow("narrower: bars at the sides")
        << QSize(320, 480) << int(QImage::Format_RGB32) << true
        << (QRegion(0, 0, 160, 480) + QRegion(480, 0, 160, 480));
    QTest::newRow("wider: bars above and below")
        << QSize(1280, 480) << int(QImage::Format_RGB32) << true
        << (QRegion(0, 0, 640, 120) + QRegion(0, 360, 640, 120));
    QTest::newRow("the view's shape: no bars")
        << QSize(1280, 960) << int(QImage::Format_RGB32) << true << QRegion();
    QTest::newRow("not scaled to the view yet")
        << QSize(1280, 960) << int(QImage::Format_RGB32) << false << QRegion();
    // BGR888 frame without a scaled picture: the bars match the narrow RGB32 case.
    QTest::newRow("colour frame") << QSize(320, 480) << int(QImage::Format_BGR888) << false
                                  << (QRegion(0, 0, 160, 480) + QRegion(480, 0, 160, 480));
    // Under a picture that lets some of it through the background shows.
    QTest::newRow("transparent picture")
        << QSize(320, 480) << int(QImage::Format_ARGB32) << true << whole;
}

void TestFrameLabel::backgroundOnlyBesideThePicture()
{
    QFETCH(QSize, frameSize);
    QFETCH(int, format);
    QFETCH(bool, scaledToView);
    QFETCH(QRegion, background);
    QCOMPARE(label->size(), QSize(640, 480));
    if (frameSize.isValid()) {
        const TestFrame shown(frameSize, QImage::Format(format),
                              scaledToView ? label->size() : QSize());
        label->setFrame(shown.frame, shown.scaled);
    }

    QRegion filled;
    const auto device = record(label);
    // Every fill must be in the background colour; their union must equal the expected bars
    // exactly, neither covering the picture nor missing a bar.
    for (const RecordedFill &fill : device->recorder()->fills) {
        QCOMPARE(fill.brush.color(), QColor(Qt::darkGray));
        filled += fill.rect.toRect();
    }
    QCOMPARE(filled, background);
}

void TestFrameLabel::framesArePaintedAtOnceWhereSeen_data()
{
    QTest::addColumn<QSize>("firstSize");
    QTest::addColumn<QSize>("nextSize");
    QTest::addColumn<QRect>("childArea");
    QTest::addColumn<bool>("opaqueChild");
    QTest::addColumn<QRegion>("painted");
    QTest::addColumn<bool>("childPainted");

    const QSize narrow(320, 480);
    QTest::newRow("same place: the picture only")
        << narrow << narrow << QRect() << false << QRegion(160, 0, 320, 480) << false;
    QTest::newRow("another shape: the whole view")
        << narrow << QSize(1280, 480) << QRect() << false << QRegion(0, 0, 640, 480) << false;
    // The hover preview covers the view whole.
    QTest::newRow("an opaque child over the view: nothing")
        << narrow << narrow << QRect(0, 0, 640, 480) << true << QRegion() << false;
    QTest::newRow("an opaque child over the left half: the rest")
        << narrow << narrow << QRect(0, 0, 320, 480) << true << QRegion(320, 0, 160, 480) << false;
    QTest::newRow("a see-through child: all of the picture")
        << narrow << narrow << QRect(0, 0, 640, 480) << false << QRegion(160, 0, 320, 480) << true;
}

void TestFrameLabel::framesArePaintedAtOnceWhereSeen()
{
    QFETCH(QSize, firstSize);
    QFETCH(QSize, nextSize);
    QFETCH(QRect, childArea);
    QFETCH(bool, opaqueChild);
    QFETCH(QRegion, painted);
    QFETCH(bool, childPainted);
    if (childArea.isValid()) {
        auto *child = new QWidget(label);
        child->setAutoFillBackground(opaqueChild);
        child->setGeometry(childArea);
        child->show();
    }
    const TestFrame first(firstSize, QImage::Format_RGB32, label->size());
    label->setFrame(first.frame, first.scaled);
    // Flushes the first frame's paints, so the logs see only the second frame.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    PaintLog labelPaints(label);
    QWidget *child = label->findChild<QWidget *>();
    // With no child, this log watches the label too, and its result goes unchecked.
    PaintLog childPaints(child ? child : label);
    const TestFrame next(nextSize, QImage::Format_RGB32, label->size());
    label->setFrame(next.frame, next.scaled);
    // On the screen before the call returns, with nothing left for later.
    const QList<QRegion> atOnce = labelPaints.regions;
    QCoreApplication::sendPostedEvents();
    QCOMPARE(labelPaints.regions, atOnce);
    QCOMPARE(labelPaints.regions.isEmpty() ? QRegion() : labelPaints.regions.first(), painted);
    // At most one paint per frame.
    QVERIFY(labelPaints.regions.size() <= 1);
    if (child)
        QCOMPARE(!childPaints.regions.isEmpty(), childPainted);
}

void TestFrameLabel::styleSheetBesideThePicture()
{
    label->setStyleSheet(
        QStringLiteral("background-color: rgb(0, 160, 0); border: 4px solid rgb(255, 0, 0)"));
    const TestFrame shown(QSize(320, 480), QImage::Format_RGB32, label->size());
    label->setFrame(shown.frame, shown.scaled);
    const QImage drawn = label->grab().toImage();
    // The border and the background in the bars; the picture over the border it covers.
    QCOMPARE(drawn.pixelColor(1, 240), QColor(255, 0, 0));
    QCOMPARE(drawn.pixelColor(638, 240), QColor(255, 0, 0));
    QCOMPARE(drawn.pixelColor(80, 1), QColor(255, 0, 0));
    // Inside the border, the bars show the style sheet's green background instead of the palette's
    // grey.
    QCOMPARE(drawn.pixelColor(80, 240), QColor(0, 160, 0));
    QCOMPARE(drawn.pixelColor(560, 240), QColor(0, 160, 0));
    // The picture spans columns 160 to 480, and at y 1 it is drawn over the border.
    QCOMPARE(drawn.pixelColor(320, 240), QColor(200, 120, 40));
    QCOMPARE(drawn.pixelColor(320, 1), QColor(200, 120, 40));
}

QTEST_MAIN(TestFrameLabel)
#include "tst_framelabel.moc"
