#ifndef THUMBNAILDELEGATE_H
#define THUMBNAILDELEGATE_H

#include <QPixmap>
#include <QSize>
#include <QStyledItemDelegate>

#include <functional>

// Draws a list item with the thumbnail it is given at paint time, in an item of one fixed
// size: an item's place and the area that answers the mouse never depend on whether its
// thumbnail has arrived, and the items need no icon of their own.
class ThumbnailDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using Thumbnail = std::function<QPixmap(const QModelIndex &)>;

    ThumbnailDelegate(const QSize &itemSize, Thumbnail thumbnail, QObject *parent);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    QSize itemSize;
    Thumbnail thumbnail;
};

#endif // THUMBNAILDELEGATE_H
