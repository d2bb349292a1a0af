#ifndef HOVERPREVIEW_H
#define HOVERPREVIEW_H

#include "picturereader.h"

#include <QObject>
#include <QString>

class QLabel;
class QWidget;
class ThumbnailLoader;

// The hover preview: the picture of the photo-list item under the mouse, over the whole live
// view, on the view's own dark background so that its picture or its notice reads the same over
// any live picture. The list reports every mouse move: the file is read only when the item
// changes, and off the GUI thread, since a file may be slow to answer. The pointer over
// anything but the list, or a menu or a modal window that takes the pointer, ends it. It shows
// in the form's preview label, which moves onto the live view while it shows and back onto the
// window after. Owned by the main window (unique_ptr, gone before the form).
class HoverPreview : public QObject
{
    Q_OBJECT

public:
    // list: the widget of the photo list that the pointer moves over (its viewport); window:
    // where the label goes when the preview ends.
    HoverPreview(QLabel *label, QWidget *liveView, QWidget *list, QWidget *window);
    ~HoverPreview() override;

    // Shows the picture file; nothing when there is no file.
    void show(const QString &path);
    // Ends the preview, when it shows.
    void end();

signals:
    // The size of the picture shown, as the status bar shows a size ("640*480"); empty while
    // it is being read.
    void sizeShown(const QString &text);
    void ended();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool endsPreview(QObject *watched, QEvent *event) const;
    void showPicture(quint64 request, const PictureReader::Picture &picture);

    QLabel *label;
    QWidget *liveView;
    QWidget *list;
    QWidget *window;
    ThumbnailLoader *loader;
    QString previewPath; // the picture shown
    quint64 previewRequest = 0; // the read of previewPath, 0 when none is awaited
};

#endif // HOVERPREVIEW_H
