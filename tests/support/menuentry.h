#ifndef MENUENTRY_H
#define MENUENTRY_H

#include <QString>

class QAction;
class QMenu;

// The first entry with this text in the menu or in any of its submenus, depth first; null
// when there is none.
QAction *menuEntry(QMenu *menu, const QString &text);

#endif // MENUENTRY_H
