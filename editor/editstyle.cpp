/*
 * Defaults: a round-capped red pen 2 wide, blue text, millimetres.
 */
#include "editstyle.h"

#include "measurecontext.h"

EditStyle::EditStyle()
    : pen(QBrush(Qt::red, Qt::SolidPattern), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
    , textColor(Qt::blue)
    , unit(UnitMM)
{ }
