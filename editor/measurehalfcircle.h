#ifndef MEASUREHALFCIRCLE_H
#define MEASUREHALFCIRCLE_H

#include "measurecircle.h"

// A circle measured by its radius: the dragged line runs from the centre to the circle.
class MeasureHalfCircle : public MeasureCircle
{
public:
    enum { Type = UserType + 13 };

    explicit MeasureHalfCircle(const DiagramScene *scene);

    int type() const override { return Type; }
    QRectF circleRect(const QLineF &line) const override;
};

#endif // MEASUREHALFCIRCLE_H
