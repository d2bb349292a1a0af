#ifndef ARROW_H
#define ARROW_H

#include <QColor>
#include <QGraphicsLineItem>
#include <QPolygonF>

// A line with a filled head at its end point, in the colour of its own pen.
class Arrow : public QGraphicsLineItem
{
public:
    enum { Type = UserType + 4 };

    explicit Arrow(QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;
    int type() const override { return Type; }

    // The head's tip and its two corners, 20 pixels back from the tip; empty while the line is
    // too short to have a direction.
    QPolygonF head() const;

private:
    QColor color;
    QPolygonF headPolygon;
};

#endif // ARROW_H
