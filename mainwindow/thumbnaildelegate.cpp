/*
 * Every item has the fixed size from sizeHint; initStyleOption asks the callback for the picture
 * each time an item is drawn.
 */
#include "thumbnaildelegate.h"

#include <QIcon>

ThumbnailDelegate::ThumbnailDelegate(const QSize &itemSize, Thumbnail thumbnail, QObject *parent)
    : QStyledItemDelegate(parent)
    , itemSize(itemSize)
    , thumbnail(std::move(thumbnail))
{ }

QSize ThumbnailDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return itemSize;
}

void ThumbnailDelegate::initStyleOption(QStyleOptionViewItem *option,
                                        const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QPixmap picture = thumbnail(index);
    // Without a thumbnail the item is drawn with no decoration.
    if (picture.isNull())
        return;
    option->features |= QStyleOptionViewItem::HasDecoration;
    option->icon = QIcon(picture);
    // Shown at the picture's own size, not the view's icon size.
    option->decorationSize = picture.size();
}
