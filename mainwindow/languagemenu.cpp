/*
 * Offers the languages whose translation file loads, and installs the one chosen. offer probes
 * each action's code, taken from its status tip, with a throwaway translator, hides the actions
 * without a file, and checks and chooses those matching the saved language, falling back to
 * English. load installs a translator for an action's code and saves that code, or "en_US" when it
 * fails, and makes Qt's own translations follow.
 */
#include "languagemenu.h"

#include "globelsettings.h"
#include "qttranslations.h"
#include "translationfile.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QTranslator>

void LanguageMenu::offer(const QList<QAction *> &languages, QAction *english,
                         const std::function<void(QAction *)> &choose)
{
    GlobelSettings *settings = GlobelSettings::instance();
    QTranslator probe;
    bool matched = false;
    for (QAction *action : languages) {
        const QString code = action->statusTip();
        qDebug() << "Language=" << code;
        action->setCheckable(true);
        if (TranslationFile::load(&probe, code)) {
            action->setEnabled(true);
            action->setVisible(true);
            // Case is ignored; every matching action is checked and chosen, in list order.
            if (code.compare(settings->language, Qt::CaseInsensitive) == 0) {
                action->setChecked(true);
                choose(action);
                matched = true;
            }
        } else {
            qDebug() << code << action->text();
            action->setEnabled(false);
            action->setChecked(false);
            action->setVisible(false);
        }
    }
    if (!matched) {
        english->setChecked(true);
        settings->language = QStringLiteral("None");
    }
    english->setEnabled(true);
    english->setVisible(true);
}

void LanguageMenu::load(QTranslator *translator, const QAction *language)
{
    GlobelSettings *settings = GlobelSettings::instance();
    const QString code = language->statusTip();
    if (translator && TranslationFile::load(translator, code)) {
        QCoreApplication::installTranslator(translator);
        settings->language = code;
    } else {
        settings->language = QStringLiteral("en_US");
    }
    QtTranslations::follow(settings->language);
}
