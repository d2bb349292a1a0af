#ifndef EDITSTYLE_H
#define EDITSTYLE_H

#include <QColor>
#include <QFont>
#include <QPen>

// How drawings, notes or measurements look. The editor window keeps one per kind; the scene
// and the measuring context point to them, so a change in the menus reaches the next item.
struct EditStyle
{
    EditStyle();

    QPen pen;
    QColor textColor;
    QFont font;
    int unit; // a MeasureUnit
};

#endif // EDITSTYLE_H
