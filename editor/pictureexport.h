#ifndef PICTUREEXPORT_H
#define PICTUREEXPORT_H

#include <QCoreApplication>
#include <QImage>
#include <QString>

class QGraphicsScene;

// How the annotated picture leaves the editor: rendered at the picture's own size, and saved
// whole or not at all.
class PictureExport
{
    Q_DECLARE_TR_FUNCTIONS(PictureExport)

public:
    // The scene's picture with everything drawn on it, at the size of the scene rectangle
    // whatever a view's zoom; what lies past the rectangle's edge is cut off.
    static QImage render(QGraphicsScene *scene);
    // Saves in the format that the name's suffix selects, through a temporary file, so that a
    // failed save leaves nothing under the name. Gives the reason when it fails.
    static bool save(const QImage &image, const QString &fileName, QString *error);
};

#endif // PICTUREEXPORT_H
