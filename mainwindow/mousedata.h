#ifndef MOUSEDATA_H
#define MOUSEDATA_H

#include <QRect>

// A finished selection on the live view, sent when a drag ends or on a right click.
struct MouseData
{
    QRect selectionBox;
    bool leftButtonReleased = false;
    bool rightButtonReleased = false;
};

#endif // MOUSEDATA_H
