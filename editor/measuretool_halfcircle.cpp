/*
 * Same drag as the circle tool; the item reads the line as a radius.
 */
#include "measuretool_halfcircle.h"

#include "measurehalfcircle.h"

MeasureCircle *MeasureTool_HalfCircle::createItem(DiagramScene *scene)
{
    return new MeasureHalfCircle(scene);
}
