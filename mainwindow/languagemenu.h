#ifndef LANGUAGEMENU_H
#define LANGUAGEMENU_H

#include <QList>

#include <functional>

class QAction;
class QTranslator;

// The languages of the Language menu, each action's locale code in its status tip: a language
// is offered when its translation file loads (English always), the stored one is chosen again
// at the start, and a chosen one is loaded into the application's translator and stored in the
// settings.
class LanguageMenu
{
public:
    // Offers the languages in the menu's order and calls choose for the stored one as it comes
    // up; when none matches, English is checked and "None" is stored.
    static void offer(const QList<QAction *> &languages, QAction *english,
                      const std::function<void(QAction *)> &choose);
    // Loads the action's language into the translator, installed, and stores its code; a
    // language whose file does not load leaves the translator empty and stores "en_US". Qt's
    // own texts follow.
    static void load(QTranslator *translator, const QAction *language);
};

#endif // LANGUAGEMENU_H
