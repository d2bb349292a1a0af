#pragma once

#include <QString>

// Qt's own texts (the buttons of message boxes, the file dialog) come from Qt's
// translation files, not the program's: these follow the program's language.
class QtTranslations
{
public:
    // Qt's texts for a language such as "ja_JP"; a language Qt has no file for,
    // English among them, leaves them in English.
    static void follow(const QString &language);
};
