#ifndef MEASURETOOL_HALFCIRCLE_H
#define MEASURETOOL_HALFCIRCLE_H

#include "measuretool_circle.h"

// A circle dragged along its radius, from the centre at the press to the release.
class MeasureTool_HalfCircle : public MeasureTool_Circle
{
protected:
    MeasureCircle *createItem(DiagramScene *scene) override;
};

#endif // MEASURETOOL_HALFCIRCLE_H
