#ifndef MEASURELINE_H
#define MEASURELINE_H

#include <QColor>
#include <QFont>
#include <QGraphicsLineItem>

class DiagramScene;
struct MeasureContext;

// A straight measurement: the dragged line with a tick at each end and its length written
// under it. It keeps only the line in picture pixels and converts it to the unit of its
// scene's measuring context each time it paints, so unit and calibration changes show at
// the next repaint.
class MeasureLine : public QGraphicsLineItem
{
public:
    enum { Type = UserType + 10 };

    // Takes the pen, font and text colour of the scene's measure style as they are now. Once
    // in that scene it reads the scene's measuring context at every paint.
    explicit MeasureLine(const DiagramScene *scene);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;
    int type() const override { return Type; }

    // The length in the current unit of the measuring context.
    double measuredLength() const;

private:
    const MeasureContext *context() const;

    QFont font;
    QColor textColor;
};

#endif // MEASURELINE_H
