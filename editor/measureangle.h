#ifndef MEASUREANGLE_H
#define MEASUREANGLE_H

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QLineF>
#include <QPen>

class DiagramScene;

// A three-point angle: two arms from a common vertex, the arc between them and the angle in
// degrees, counted counter-clockwise on the screen from the first arm to the second.
class MeasureAngle : public QGraphicsItem
{
public:
    enum { Type = UserType + 14 };

    // Takes the scene's measure style as it is now.
    explicit MeasureAngle(const DiagramScene *scene);

    // The first arm runs from the vertex to a, the second from the vertex to b.
    void setLines(const QPointF &vertex, const QPointF &a, const QPointF &b);
    QLineF firstArm() const { return arm1; }
    QLineF secondArm() const { return arm2; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;
    int type() const override { return Type; }

private:
    QLineF arm1;
    QLineF arm2;
    QFont font;
    QColor textColor;
    QPen pen;
};

#endif // MEASUREANGLE_H
