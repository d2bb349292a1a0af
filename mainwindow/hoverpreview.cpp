/*
 * Shows a picture file over the live view in a label borrowed from the window, read through a
 * ThumbnailLoader whose answers are matched by request number. show moves the label onto the live
 * view, sizes it to the view and asks for a read only when the path changes; showPicture accepts
 * only the answer to the awaited read and sets the size tooltip and either the picture or a
 * notice. While the label shows, the preview filters every event of the application; end undoes
 * show and hands the label back to the window.
 */
#include "hoverpreview.h"

#include "previewsizemenu.h"
#include "thumbnailloader.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

HoverPreview::HoverPreview(QLabel *label, QWidget *liveView, QWidget *list, QWidget *window)
    : label(label)
    , liveView(liveView)
    , list(list)
    , window(window)
    , loader(new ThumbnailLoader(this))
{
    label->setAutoFillBackground(true);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::All, label->backgroundRole(), Qt::darkGray);
    colours.setColor(QPalette::All, label->foregroundRole(), Qt::white);
    label->setPalette(colours);
    label->hide();
    connect(loader, &ThumbnailLoader::pictureReady, this, &HoverPreview::showPicture);
}

HoverPreview::~HoverPreview()
{
    // A preview still showing when its owner goes would leave the filter installed on the
    // application.
    qApp->removeEventFilter(this);
}

void HoverPreview::show(const QString &path)
{
    if (!QFileInfo::exists(path))
        return;

    label->setParent(liveView);
    label->setFixedSize(liveView->size());
    label->move(0, 0);
    // A move over the same item asks for nothing new: the earlier read or its picture stands, and
    // sizeShown repeats the tooltip, which stays empty while that read is awaited.
    if (path != previewPath) {
        label->clear();
        label->setToolTip(QString());
        previewPath = path;
        // The size asked for is the live view's, just set on the label.
        previewRequest = loader->request(path, label->size());
    }
    emit sizeShown(label->toolTip());
    // Installed only as the label turns visible, so repeated calls never install the filter twice;
    // end removes it.
    if (!label->isVisible())
        qApp->installEventFilter(this);
    label->show();
}

void HoverPreview::showPicture(quint64 request, const PictureReader::Picture &picture)
{
    // An answer to an earlier path, or one coming after end reset previewRequest, is dropped.
    if (request != previewRequest)
        return;
    previewRequest = 0;
    const bool known = picture.status == PictureReader::Status::Ok
                       || picture.status == PictureReader::Status::TooLarge;
    // Any other status carries no known size, so the tooltip shows 0 by 0.
    const QSize size = known ? picture.fullSize : QSize(0, 0);
    label->setToolTip(PreviewSizeMenu::sizeText(size.width(), size.height()));
    if (picture.status == PictureReader::Status::TooLarge) {
        // The name no wider than the view, so that the notice wraps inside it.
        const QString name = label->fontMetrics().elidedText(
            QFileInfo(previewPath).fileName(), Qt::ElideMiddle, label->width() * 9 / 10);
        label->setText(PictureReader::message(picture, name));
    } else {
        label->setPixmap(QPixmap::fromImage(picture.image));
    }
    if (label->isVisible())
        emit sizeShown(label->toolTip());
}

void HoverPreview::end()
{
    if (!label->isVisible())
        return;
    label->clear();
    previewPath.clear();
    previewRequest = 0;
    qApp->removeEventFilter(this);
    label->hide();
    label->setParent(window);
    emit ended();
}

bool HoverPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (endsPreview(watched, event))
        end();
    return QObject::eventFilter(watched, event);
}

// Watched while the preview shows: the pointer over anything but the list, or a menu or a modal
// window that takes the pointer, ends it.
bool HoverPreview::endsPreview(QObject *watched, QEvent *event) const
{
    if (!label->isVisible() || !watched->isWidgetType())
        return false;
    const auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        return widget != list;
    case QEvent::Show:
        return widget->isWindow() && (widget->windowType() == Qt::Popup || widget->isModal());
    default:
        return false;
    }
}
