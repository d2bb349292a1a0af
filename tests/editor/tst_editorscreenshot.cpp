#include "editortestsupport.h"
#include "testsupport.h"

#include "camdeskresources.h"
#include "diagramscene.h"
#include "diagramtextitem.h"
#include "photolistentry.h"
#include "previewwindow.h"

#include <QDir>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QWindow>
#include <QtTest>

namespace {

// A light picture with a few round shapes, as a microscope shows cells.
QImage cellsPicture()
{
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
    return qGreen(pixel) > 140 && qRed(pixel) < 90 && qBlue(pixel) < 90;
}

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 160 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

bool isDark(QRgb pixel)
{
    return qGray(pixel) < 80;
}

int count(const QImage &image, const QRect &area, bool (*test)(QRgb))
{
    int found = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            found += test(image.pixel(x, y)) ? 1 : 0;
    }
    return found;
}

} // namespace

// The editor on an X server with one of each drawing; its picture is kept for CI.
class TestEditorScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void editorShowsItsDrawings();

private:
    void chooseTool(const char *button, const QString &entry);
    void press(const QPointF &scenePos);
    void moveTo(const QPointF &scenePos);
    void release(const QPointF &scenePos);
    void drag(const QList<QPointF> &path);
    QPoint onWindow(const QPointF &scenePos) const;

    PreviewWindow *window = nullptr;
    QGraphicsView *view = nullptr;
};

void TestEditorScreenshot::initTestCase()
{
    camdeskInitResources();
    // The tool-bar pictures are read by bare name from the program's folder.
    QDir::setCurrent(qEnvironmentVariable("CAMDESK_BIN_DIR"));
}

void TestEditorScreenshot::chooseTool(const char *button, const QString &entry)
{
    for (QAction *action :
         window->findChild<QToolButton *>(QLatin1String(button))->menu()->actions()) {
        if (action->text() == entry)
            action->trigger();
    }
}

QPoint TestEditorScreenshot::onWindow(const QPointF &scenePos) const
{
    return view->viewport()->mapTo(window, view->mapFromScene(scenePos));
}

// Input goes to the native window, the way the X server delivers it.
void TestEditorScreenshot::press(const QPointF &scenePos)
{
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, onWindow(scenePos));
}

void TestEditorScreenshot::moveTo(const QPointF &scenePos)
{
    QTest::mouseMove(window->windowHandle(), onWindow(scenePos));
}

void TestEditorScreenshot::release(const QPointF &scenePos)
{
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, onWindow(scenePos));
}

void TestEditorScreenshot::drag(const QList<QPointF> &path)
{
    press(path.first());
    for (const QPointF &point : path.mid(1))
        moveTo(point);
    release(path.last());
}

void TestEditorScreenshot::editorShowsItsDrawings()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cells.jpg"));
    QImage photo = cellsPicture();
    photo.setDotsPerMeterX(9450);
    photo.setDotsPerMeterY(9450);
    QVERIFY(photo.save(path));
    QList<PhotoListEntry *> entries{new PhotoListEntry(path)};
    QMap<QString, PreviewWindow *> openWindows;
    window = new PreviewWindow(nullptr, &entries, 0, &openWindows);
    openWindows.insert(path, window);
    window->resize(900, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // No window manager activates it; the note needs the keyboard.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    view = window->findChild<QGraphicsView *>();
    auto *scene = window->findChild<DiagramScene *>();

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
    // A click elsewhere ends the note.
    chooseTool("drawButton", QStringLiteral("Line"));
    press({600, 20});
    release({600, 20});
    QTest::qWait(300);

    const QImage shot = window->windowHandle()->screen()->grabWindow(window->winId()).toImage();
    const QString artifacts = QStringLiteral(ARTIFACTS_DIR);
    QDir().mkpath(artifacts);
    QVERIFY(shot.save(artifacts + QStringLiteral("/editor.png")));

    QCOMPARE(scene->undoStack()->count(), 6);
    const auto around = [this](const QPointF &from, const QPointF &to) {
        return QRect(onWindow(from), onWindow(to)).normalized().adjusted(-3, -3, 3, 3);
    };
    QVERIFY(count(shot, around({40, 60}, {240, 60}), isGreen) > 150);
    QVERIFY(count(shot, around({200, 140}, {240, 160}), isGreen) > 100);
    QVERIFY(count(shot, around({300, 40}, {450, 70}), isGreen) > 150);
    QVERIFY(count(shot, around({300, 150}, {450, 150}), isGreen) > 120);
    QVERIFY(count(shot, around({40, 375}, {380, 385}), isRed) > 250);
    QVERIFY(count(shot, around({60, 250}, {200, 275}), isDark) > 80);
    // Nothing green where nothing was drawn.
    QCOMPARE(count(shot, around({40, 200}, {240, 230}), isGreen), 0);

    delete window;
    qDeleteAll(entries);
}

QTEST_MAIN(TestEditorScreenshot)
#include "tst_editorscreenshot.moc"
