#ifndef TRANSLATIONFILE_H
#define TRANSLATIONFILE_H

#include <QString>

class QTranslator;

// The program's translation files, found by bare name in the working folder as
// QTranslator finds them. Qt does not check a file it loads, and a damaged one
// crashes the first translation: a file is loaded only when it matches the
// SHA-256 checksum the build writes beside it ("<file>.sha256").
class TranslationFile
{
public:
    // The file of the language ("fr_FR": fr_FR.qm, else fr.qm, ...); empty when there is none.
    static QString find(const QString &language);
    // Whether the file is the one the build wrote; a warning says why not.
    static bool isWhole(const QString &file);
    // Loads the language's file into the translator when it is whole; else the translator is
    // left empty, as by a QTranslator::load that fails.
    static bool load(QTranslator *translator, const QString &language);
};

#endif // TRANSLATIONFILE_H
