/*
 * Drives the editor tests with synthetic scene mouse events, pattern pictures saved at a chosen
 * resolution, byte-level removal of that resolution, and expected dots-per-metre figures.
 * ListFixture plays the photo list: it owns the entries and the path-to-window map and hands both
 * to each PreviewWindow. The finders locate a window's scene, measure context and magnification
 * edit, and the drawing helpers set the scene's mode before dragging.
 */
#include "editortestsupport.h"

#include "diagramscene.h"
#include "itempainting.h"
#include "photolistentry.h"
#include "previewwindow.h"

#include <QApplication>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QLineEdit>
#include <QPainter>

namespace EditorTest {

void sendMouse(QGraphicsScene *scene, QEvent::Type type, const QPointF &pos, Qt::MouseButton button)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(pos);
    event.setButton(button);
    // A release reports no held buttons, while a press or move reports its one button as held.
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : button);
    QApplication::sendEvent(scene, &event);
}

void drag(QGraphicsScene *scene, const QPointF &from, const QPointF &to)
{
    sendMouse(scene, QEvent::GraphicsSceneMousePress, from);
    // Two moves reach the scene: (0,0) to (30,0) moves at (15,0), then at (30,0).
    sendMouse(scene, QEvent::GraphicsSceneMouseMove, (from + to) / 2);
    sendMouse(scene, QEvent::GraphicsSceneMouseMove, to);
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, to);
}

QImage patternImage(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    // The mask wraps each channel into 0..255, so pixel (40,3) gets red 280&255=24, green 39 and
    // blue 215.
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) & 0xFF, (y * 13) & 0xFF, ((x + y) * 5) & 0xFF));
    }
    return image;
}

bool writePicture(const QString &path, int dotsPerMeter, const QSize &size)
{
    QImage image = patternImage(size);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image.save(path);
}

bool dropResolution(const QString &path, int jpegUnits)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    file.close();
    if (bytes.startsWith("\x89PNG")) {
        // A chunk's 4-byte length comes before its type, so the removal takes the length, the
        // type, 9 data bytes and the CRC.
        const int chunk = bytes.indexOf("pHYs") - 4;
        if (chunk < 0)
            return false;
        bytes.remove(chunk, 4 + 4 + 9 + 4);
    } else if (bytes.startsWith("\xFF\xD8") && bytes.mid(6, 5) == QByteArray("JFIF\0", 5)) {
        // In the JFIF header, byte 13 holds the density units and bytes 14 to 17 hold the
        // horizontal and vertical density.
        bytes[13] = char(jpegUnits);
        bytes.replace(14, 4, QByteArray(4, '\0'));
    } else if (bytes.startsWith("BM")) {
        // With the usual info header, bytes 38 to 45 are the horizontal and vertical pixels per
        // metre.
        bytes.replace(38, 8, QByteArray(8, '\0'));
    } else {
        return false;
    }
    // The whole file is rewritten; this is false if the open fails or a short write happens.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(bytes) == bytes.size();
}

double screenDotsPerMeter()
{
    // The int product is divided by 25.4 in double and then passes through float: 96 dpi gives
    // about 3779.53 before the float rounding.
    return double(float(QPixmap(1, 1).logicalDpiX() * 1000 / 25.4));
}

int capturedDotsPerMeter(double magnification)
{
    // Adding 0.5 before truncation rounds halves up, so 3779 × 0.5 = 1889.5 becomes 1890.
    return int(QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX() * magnification + 0.5);
}

ListFixture::~ListFixture()
{
    // The windows are deleted first, while the entries and the map they were given still exist.
    qDeleteAll(openWindows.values());
    qDeleteAll(entries);
}

QString ListFixture::addPhoto(const QString &name, int dotsPerMeter, const QSize &size)
{
    const QString path = dir.filePath(name);
    if (!writePicture(path, dotsPerMeter, size))
        qWarning("cannot write %s", qPrintable(path));
    entries.append(new PhotoListEntry(path));
    return path;
}

PreviewWindow *ListFixture::open(int row)
{
    auto *window = new PreviewWindow(nullptr, &entries, row, &openWindows);
    // Keyed by the entry's file path; row must be a valid index into entries.
    openWindows.insert(entries.at(row)->filePath(), window);
    return window;
}

DiagramScene *sceneOf(PreviewWindow *window)
{
    return window->findChild<DiagramScene *>();
}

MeasureContext *contextOf(PreviewWindow *window)
{
    return sceneOf(window)->measureContext();
}

QLineEdit *magEditOf(PreviewWindow *window)
{
    return window->findChild<QLineEdit *>(QStringLiteral("pictureMagEdit"));
}

bool closeWindow(QPointer<PreviewWindow> window)
{
    window->close();
    // Deferred deletions are flushed, so a window that deletes itself on close is already gone
    // when the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.isNull();
}

void drawLine(PreviewWindow *window)
{
    DiagramScene *scene = sceneOf(window);
    scene->setMode(DiagramScene::ModeLine);
    drag(scene, QPointF(5, 5), QPointF(40, 30));
}

QString measuredText(PreviewWindow *window, qreal pixels)
{
    DiagramScene *scene = sceneOf(window);
    const DiagramScene::Mode mode = scene->mode();
    scene->setMode(DiagramScene::ModeMeasureLine);
    // With pixels 100 the line runs from (2,2) to (102,2), and the previous mode comes back
    // afterwards.
    drag(scene, QPointF(2, 2), QPointF(2 + pixels, 2));
    scene->setMode(mode);
    // items() lists the topmost item first, and that item is read as the new measurement.
    return ItemPainting(scene->items().first()).allText();
}

} // namespace EditorTest
