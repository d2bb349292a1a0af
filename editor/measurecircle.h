#ifndef MEASURECIRCLE_H
#define MEASURECIRCLE_H

#include <QColor>
#include <QFont>
#include <QGraphicsLineItem>

class DiagramScene;
struct MeasureContext;

// A circle measured by its diameter: the dragged line, the circle through its ends, and the
// radius, circumference and area written at the centre, converted at each paint.
class MeasureCircle : public QGraphicsLineItem
{
public:
    enum { Type = UserType + 12 };

    // Takes the scene's measure style as it is now; reads the scene's measuring context once
    // in that scene.
    explicit MeasureCircle(const DiagramScene *scene);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;
    int type() const override { return Type; }

    // The square that bounds the circle the line stands for.
    virtual QRectF circleRect(const QLineF &line) const;

private:
    const MeasureContext *context() const;

    QFont font;
    QColor textColor;
};

#endif // MEASURECIRCLE_H
