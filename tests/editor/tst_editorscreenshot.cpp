/*
 * Runs the editor on a real X server (xcb platform), uses its tool menus with mouse input sent to
 * the native window, and grabs the window from the screen. Coloured pixels are then counted in
 * areas around what was drawn, and each grab is also saved under ARTIFACTS_DIR. init builds a new
 * photo, list entry and shown window for each test, and cleanup takes them down again. viewPaints
 * counts viewport paints, so a grab or the next move can wait until the view has actually painted.
 * Colours are told apart by fixed thresholds on red, green, blue and grey.
 */
#include "editortestsupport.h"
#include "testsupport.h"

#include "camdeskresources.h"
#include "diagramscene.h"
#include "diagramtextitem.h"
#include "globelsettings.h"
#include "magdialog.h"
#include "photolistentry.h"
#include "previewwindow.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

// A light picture with a few round shapes, as a microscope shows cells.
QImage cellsPicture()
{
    // Neither the background (226, 222, 210) nor the outline (150, 140, 170) passes any colour
    // test below. The outline's grey is (150·11 + 140·16 + 170·5) / 32 = 148, far from dark, so
    // the counts see only what the editor draws.
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(QColor(226, 222, 210));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(150, 140, 170), 3));
    painter.setBrush(QColor(205, 200, 215));
    for (const QPoint &centre : {QPoint(520, 90), QPoint(560, 330), QPoint(180, 420)})
        painter.drawEllipse(centre, 45, 38);
    return image;
}

bool isGreen(QRgb pixel)
{
    // Strong green with weak red and blue; thresholds are loose enough for antialiased edges.
    return qGreen(pixel) > 140 && qRed(pixel) < 90 && qBlue(pixel) < 90;
}

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 160 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

bool isBlue(QRgb pixel)
{
    return qBlue(pixel) > 160 && qRed(pixel) < 90 && qGreen(pixel) < 90;
}

bool isDark(QRgb pixel)
{
    // qGray weighs red, green and blue as 11, 16 and 5 over 32.
    return qGray(pixel) < 80;
}

int count(const QImage &image, const QRect &area, bool (*test)(QRgb))
{
    int found = 0;
    // The area is clipped to the image, so the part outside is not counted; an area wholly outside
    // gives 0.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            found += test(image.pixel(x, y)) ? 1 : 0;
    }
    return found;
}

} // namespace

// The editor on an X server with one of each drawing, and measurements as they are drawn;
// its pictures are kept for CI.
class TestEditorScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void editorShowsItsDrawings();
    void measurementsLeaveNoTrail();
    void calibrationInPixelsSaysWhyAndCanBeLeft_data();
    void calibrationInPixelsSaysWhyAndCanBeLeft();

private:
    QImage screenshot(const QString &name) const;
    void chooseTool(const char *button, const QString &entry);
    void press(const QPointF &scenePos);
    void moveTo(const QPointF &scenePos);
    void release(const QPointF &scenePos);
    void drag(const QList<QPointF> &path);
    QPoint onWindow(const QPointF &scenePos) const;

    QRect around(const QPointF &from, const QPointF &to) const
    {
        // From and to may come in any order. QRect(p1, p2) includes both corners, so a horizontal
        // line gives one row, which the 3-pixel margin widens to seven rows. The result is in
        // window coordinates, the grab's.
        return QRect(onWindow(from), onWindow(to)).normalized().adjusted(-3, -3, 3, 3);
    }

    std::unique_ptr<QTemporaryDir> dir;
    QList<PhotoListEntry *> entries;
    QMap<QString, PreviewWindow *> openWindows;
    PreviewWindow *window = nullptr;
    QGraphicsView *view = nullptr;
    DiagramScene *scene = nullptr;
    // Installed on the viewport in init. Counts Paint events only.
    EventCount viewPaints{QEvent::Paint};
    // Whether each move is painted before the next, as a user's moves are.
    bool showEachMove = false;
};

void TestEditorScreenshot::initTestCase()
{
    camdeskInitResources();
    // The tool-bar pictures are read by bare name from the program's folder.
    QDir::setCurrent(qEnvironmentVariable("CAMDESK_BIN_DIR"));
}

void TestEditorScreenshot::chooseTool(const char *button, const QString &entry)
{
    // Triggers each entry with matching text. If none matches, nothing happens and nothing fails.
    for (QAction *action :
         window->findChild<QToolButton *>(QLatin1String(button))->menu()->actions()) {
        if (action->text() == entry)
            action->trigger();
    }
}

QPoint TestEditorScreenshot::onWindow(const QPointF &scenePos) const
{
    // Scene to viewport, then viewport to window, because input goes to the native window and not
    // to the viewport.
    return view->viewport()->mapTo(window, view->mapFromScene(scenePos));
}

// Input goes to the native window, the way the X server delivers it.
void TestEditorScreenshot::press(const QPointF &scenePos)
{
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, onWindow(scenePos));
}

void TestEditorScreenshot::moveTo(const QPointF &scenePos)
{
    const int before = viewPaints.count();
    QTest::mouseMove(window->windowHandle(), onWindow(scenePos));
    // With showEachMove, waits up to 5 s for a repaint after each move. Without it, moves go out
    // one after another without waiting.
    if (showEachMove)
        QTRY_VERIFY_WITH_TIMEOUT(viewPaints.count() > before, 5000);
}

void TestEditorScreenshot::release(const QPointF &scenePos)
{
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, onWindow(scenePos));
}

void TestEditorScreenshot::drag(const QList<QPointF> &path)
{
    press(path.first());
    // After the press, moves to each later point in turn, then releases at the last one.
    for (const QPointF &point : path.mid(1))
        moveTo(point);
    release(path.last());
}

void TestEditorScreenshot::init()
{
    // Fails at once on any platform other than xcb.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    dir = std::make_unique<QTemporaryDir>();
    const QString path = dir->filePath(QStringLiteral("cells.jpg"));
    QImage photo = cellsPicture();
    // 9450 dots per metre is 2.5 times 3780, so the editor shows the magnification as 2.50.
    photo.setDotsPerMeterX(9450);
    photo.setDotsPerMeterY(9450);
    QVERIFY(photo.save(path));
    entries.append(new PhotoListEntry(path));
    // The window gets pointers to entries and openWindows, which must outlive it; it is filed
    // under its photo's path.
    window = new PreviewWindow(nullptr, &entries, 0, &openWindows);
    openWindows.insert(path, window);
    window->resize(900, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // No window manager activates it; the note needs the keyboard.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    view = window->findChild<QGraphicsView *>();
    // From here on, viewPaints counts this viewport's paints.
    view->viewport()->installEventFilter(&viewPaints);
    scene = window->findChild<DiagramScene *>();
}

void TestEditorScreenshot::cleanup()
{
    // Reset so the next test's moves do not wait. The window is deleted before the entries and the
    // folder it was opened on are freed.
    showEachMove = false;
    delete window;
    window = nullptr;
    openWindows.clear();
    qDeleteAll(entries);
    entries.clear();
    dir.reset();
}

// What the X server shows of the window, kept for CI under the name.
QImage TestEditorScreenshot::screenshot(const QString &name) const
{
    // Grabs by window id from the screen, so the result is what the X server shows, not what Qt
    // would render. If keeping the picture fails, the test only warns and goes on.
    const QImage shot = window->windowHandle()->screen()->grabWindow(window->winId()).toImage();
    const QString artifacts = QStringLiteral(ARTIFACTS_DIR);
    QDir().mkpath(artifacts);
    if (!shot.save(artifacts + QLatin1Char('/') + name))
        qWarning("cannot keep %s", qPrintable(name));
    return shot;
}

void TestEditorScreenshot::editorShowsItsDrawings()
{

    chooseTool("drawButton", QStringLiteral("Line"));
    drag({{40, 60}, {140, 60}, {240, 60}});
    chooseTool("drawButton", QStringLiteral("Arrow"));
    drag({{40, 120}, {140, 140}, {240, 160}});
    chooseTool("drawButton", QStringLiteral("Freehand"));
    drag({{300, 60}, {330, 40}, {360, 70}, {390, 40}, {420, 70}, {450, 45}});
    chooseTool("drawButton", QStringLiteral("Rectangle"));
    drag({{300, 150}, {380, 200}, {450, 250}});
    chooseTool("measureButton", QStringLiteral("Any Angle Line"));
    drag({{40, 380}, {200, 380}, {380, 380}});
    window->findChild<QToolButton *>(QStringLiteral("noteButton"))->click();
    press({60, 250});
    release({60, 250});
    QTest::keyClicks(view->viewport(), QStringLiteral("Crack at the rim"));
    // A click elsewhere ends the note; the screen is taken once the view has painted that.
    chooseTool("drawButton", QStringLiteral("Line"));
    const int paintsBefore = viewPaints.count();
    press({600, 20});
    release({600, 20});
    QTRY_VERIFY_WITH_TIMEOUT(viewPaints.count() > paintsBefore, 5000);

    const QImage shot = screenshot(QStringLiteral("editor.png"));

    // Six entries: five drags (line, arrow, freehand, rectangle and measurement) and the note. The
    // final click, with no movement, adds none.
    QCOMPARE(scene->undoStack()->count(), 6);
    QVERIFY(count(shot, around({40, 60}, {240, 60}), isGreen) > 150);
    // Near the arrow's end, from (200, 140) to (240, 160), where its head is.
    QVERIFY(count(shot, around({200, 140}, {240, 160}), isGreen) > 100);
    QVERIFY(count(shot, around({300, 40}, {450, 70}), isGreen) > 150);
    // Along the rectangle's top edge at y 150.
    QVERIFY(count(shot, around({300, 150}, {450, 150}), isGreen) > 120);
    QVERIFY(count(shot, around({40, 375}, {380, 385}), isRed) > 250);
    // The note's text, typed at (60, 250).
    QVERIFY(count(shot, around({60, 250}, {200, 275}), isDark) > 80);
    // Nothing green where nothing was drawn.
    QCOMPARE(count(shot, around({40, 200}, {240, 230}), isGreen), 0);
}

void TestEditorScreenshot::measurementsLeaveNoTrail()
{
    showEachMove = true;
    // A diameter circle dragged out wide and back to a small one about (140, 120); the
    // screen is taken while the button is still down.
    chooseTool("measureButton", QStringLiteral("Diameter Circle"));
    // The circle's diameter runs from the press to the pointer. At (300, 120) the centre is (200,
    // 120) with radius 100, so its right edge is at x 300 and its top at y 20. At (180, 120) the
    // centre is (140, 120) with radius 40, so its top is at y 80.
    press({100, 120});
    for (const QPointF &point : {QPointF(200, 120), QPointF(300, 120), QPointF(180, 120)})
        moveTo(point);
    const QImage dragged = screenshot(QStringLiteral("editor-circle-dragged.png"));
    release({180, 120});
    // Around the small circle's top at (140, 80).
    QVERIFY(count(dragged, around({130, 78}, {150, 82}), isRed) > 15);
    QVERIFY(count(dragged, around({100, 100}, {180, 140}), isBlue) > 30);
    // Where the wide circle was: its right-hand edge and its top.
    QCOMPARE(count(dragged, around({295, 110}, {305, 130}), isRed), 0);
    QCOMPARE(count(dragged, around({195, 22}, {205, 28}), isRed), 0);

    // A right angle by three clicks; between them the arm in progress follows the pointer.
    chooseTool("measureButton", QStringLiteral("Three Points Angle"));
    // The first click places the vertex at (300, 400). The second, at (450, 400), fixes the first
    // arm along y 400.
    press({300, 400});
    release({300, 400});
    // At (380, 300) the arm in progress runs from the vertex through (340, 350). That is where one
    // of the checks below expects no red.
    moveTo({380, 300});
    moveTo({450, 400});
    press({450, 400});
    release({450, 400});
    for (const QPointF &point : {QPointF(420, 260), QPointF(360, 260), QPointF(300, 300)})
        moveTo(point);
    const QImage following = screenshot(QStringLiteral("editor-angle-following.png"));
    // Taken before the last click, so the wait below sees a paint that came after it.
    const int paintsBefore = viewPaints.count();
    press({300, 300});
    release({300, 300});
    QVERIFY(count(following, around({320, 398}, {440, 402}), isRed) > 80);
    QVERIFY(count(following, around({298, 310}, {302, 390}), isRed) > 60);
    // Where the arms were on the way.
    QCOMPARE(count(following, around({340, 350}, {350, 352}), isRed), 0);
    QCOMPARE(count(following, around({355, 265}, {365, 275}), isRed), 0);
    QCOMPARE(count(following, around({415, 265}, {425, 275}), isRed), 0);

    QTRY_VERIFY_WITH_TIMEOUT(viewPaints.count() > paintsBefore, 5000);
    const QImage done = screenshot(QStringLiteral("editor-measurements.png"));
    // Two entries: the circle and the angle.
    QCOMPARE(scene->undoStack()->count(), 2);
    QVERIFY(count(done, around({300, 402}, {380, 430}), isBlue) > 30);
    QVERIFY(count(done, around({130, 78}, {150, 82}), isRed) > 15);
}

void TestEditorScreenshot::calibrationInPixelsSaysWhyAndCanBeLeft_data()
{
    QTest::addColumn<bool>("byCancel"); // or by Escape
    QTest::newRow("Cancel") << true;
    QTest::newRow("Escape") << false;
}

void TestEditorScreenshot::calibrationInPixelsSaysWhyAndCanBeLeft()
{
    QFETCH(bool, byCancel);
    // Sets the global system magnification to 3.0, which the end of the test checks is left
    // unchanged.
    GlobelSettings::instance()->setSystemMagnification(3.0f);
    auto *measureButton = window->findChild<QToolButton *>(QStringLiteral("measureButton"));
    menuEntry(measureButton->menu(), QStringLiteral("pixel"))->trigger();
    window->findChild<QToolButton *>(QStringLiteral("calibrationButton"))->click();

    // Looked at from the dialog's own event loop; checked once it is gone.
    QImage shot;
    QRect label;
    QString labelText;
    bool labelHasRoom = false;
    QRect cancel;
    bool clicked = false;
    EventCount dialogPaints(QEvent::Paint);
    // The handler runs inside the dialog's own event loop. It only records into the locals
    // captured by reference, and all checks come after the dialog is gone. If the dialog is not
    // exposed and painted within 5 s, or has no Cancel button, it is rejected early, and the
    // checks on the empty results then fail.
    DialogAnswer<MagDialog> answer([&](MagDialog *dialog) {
        // Taken once the dialog has been painted on the screen, from here on.
        dialog->installEventFilter(&dialogPaints);
        dialog->update();
        if (!QTest::qWaitForWindowExposed(dialog)
            || !QTest::qWaitFor([&] { return dialogPaints.count() > 0; }, 5000)) {
            dialog->reject();
            return;
        }
        shot = dialog->windowHandle()->screen()->grabWindow(dialog->winId()).toImage();
        shot.save(QStringLiteral(ARTIFACTS_DIR "/calibration-in-pixels.png"));
        auto *unitLabel = dialog->findChild<QLabel *>(QStringLiteral("UnitLabel"));
        label = QRect(unitLabel->mapTo(dialog, QPoint(0, 0)), unitLabel->size());
        labelText = unitLabel->text();
        // True when the wrapped text fits into the label's height at its present width.
        labelHasRoom = unitLabel->heightForWidth(unitLabel->width()) <= unitLabel->height();
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        QPushButton *button = buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
        if (!button) {
            dialog->reject();
            return;
        }
        cancel = QRect(button->mapTo(dialog, QPoint(0, 0)), button->size());
        XMouse mouse;
        // A real click is made only for the Cancel row, and only with a valid XMouse. Otherwise
        // Escape is sent, so a Cancel row without a mouse fails the comparison of clicked with
        // byCancel below.
        clicked = byCancel && mouse.isValid();
        if (clicked)
            mouse.click(button->mapToGlobal(button->rect().center()));
        else
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
    });
    // In pixel mode, a line drawn across the picture opens the calibration dialog.
    drag({{100, 100}, {200, 100}, {300, 100}});
    QVERIFY(answer.answered);
    // Waits until no modal widget remains, so the dialog has really closed.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(clicked, byCancel);

    // It says which units it calibrates in, all of it on the screen, and shows a way out.
    QVERIFY2(labelText.contains(QLatin1String("mm, cm or inch")), qPrintable(labelText));
    QVERIFY(labelHasRoom);
    // Dark text in the lower half of the label, so its wrapped second part is drawn too.
    QVERIFY(count(shot, label.adjusted(0, label.height() / 2, 0, 0), isDark) > 50);
    QVERIFY(cancel.isValid());
    QVERIFY(count(shot, cancel, isDark) > 20);

    // Nothing changed, and the calibration line is gone.
    QCOMPARE(window->findChild<QLineEdit *>(QStringLiteral("pictureMagEdit"))->text(),
             QStringLiteral("2.50"));
    QCOMPARE(GlobelSettings::instance()->systemMagnification, 3.0f);
    // Only the photo is left, and nothing was recorded for undo.
    QCOMPARE(scene->items().size(), 1);
    QCOMPARE(scene->undoStack()->count(), 0);
}

QTEST_MAIN(TestEditorScreenshot)
#include "tst_editorscreenshot.moc"
