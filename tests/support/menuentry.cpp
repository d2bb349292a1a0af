/*
 * Walks the menu's actions in order and descends into a submenu as soon as its action comes up, so
 * a match inside an earlier submenu wins over a later top-level one.
 */
#include "menuentry.h"

#include <QAction>
#include <QMenu>

QAction *menuEntry(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (action->menu()) {
            if (QAction *inner = menuEntry(action->menu(), text))
                return inner;
        }
    }
    return nullptr;
}
