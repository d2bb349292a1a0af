#ifndef EDITORTESTSUPPORT_H
#define EDITORTESTSUPPORT_H

#include <QEvent>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

class DiagramScene;
class PhotoListEntry;
class PreviewWindow;
class QGraphicsScene;
class QLineEdit;
struct MeasureContext;

namespace EditorTest {

// Mouse events as a view hands them to its scene, in scene coordinates.
void sendMouse(QGraphicsScene *scene, QEvent::Type type, const QPointF &pos,
               Qt::MouseButton button = Qt::LeftButton);
// Press, two moves and release.
void drag(QGraphicsScene *scene, const QPointF &from, const QPointF &to);

// A picture with a pattern in every pixel, so that a change of any pixel shows.
QImage patternImage(const QSize &size);
// Writes a picture with the given dots per metre in the format the name's suffix selects,
// as the program writes its photos.
bool writePicture(const QString &path, int dotsPerMeter, const QSize &size = QSize(64, 48));

// Takes out the resolution a PNG, JPEG or BMP file states, as pictures from elsewhere come:
// a PNG without its pHYs chunk, a JPEG whose density is 0 in the given units, a BMP with 0
// pixels per metre.
bool dropResolution(const QString &path, int jpegUnits = 0);

// Pixels per metre of this screen at magnification 1, worked out apart from the editor.
double screenDotsPerMeter();
// What the photo capture stores for a magnification: the screen's dots per metre times the
// magnification (0.5 for "None"), rounded.
int capturedDotsPerMeter(double magnification);

// The photo list's side of an editor: its entries and its map of open editors.
struct ListFixture
{
    ~ListFixture();

    // A picture in the fixture's folder, listed last.
    QString addPhoto(const QString &name, int dotsPerMeter, const QSize &size = QSize(64, 48));
    // An editor on the row, entered into the map as the photo list does.
    PreviewWindow *open(int row);

    QTemporaryDir dir;
    QList<PhotoListEntry *> entries;
    QMap<QString, PreviewWindow *> openWindows;
};

DiagramScene *sceneOf(PreviewWindow *window);
MeasureContext *contextOf(PreviewWindow *window);
QLineEdit *magEditOf(PreviewWindow *window);
// Closes the window as the desktop would; true when it went.
bool closeWindow(QPointer<PreviewWindow> window);
// A plain line drawn on the picture: an annotation.
void drawLine(PreviewWindow *window);
// Measures a straight line of so many pixels along the top of the picture; what it shows.
QString measuredText(PreviewWindow *window, qreal pixels);

} // namespace EditorTest

#endif // EDITORTESTSUPPORT_H
