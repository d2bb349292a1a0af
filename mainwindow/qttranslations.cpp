#include "qttranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The file for the language, or for another country's form of it where Qt has
// only that one (its Portuguese is Brazil's).
QString qtFileFor(const QString &language, const QString &folder)
{
    const QString exact = QStringLiteral("qtbase_") + language;
    QTranslator probe;
    if (probe.load(exact, folder))
        return exact;
    const QString base = QLocale(language).name().section(QLatin1Char('_'), 0, 0);
    const QStringList others = QDir(folder).entryList({QStringLiteral("qtbase_%1_*.qm").arg(base)},
                                                      QDir::Files, QDir::Name);
    return others.isEmpty() ? QString() : others.first();
}

} // namespace

void QtTranslations::follow(const QString &language)
{
    // One for the whole run, owned by the application.
    static QTranslator *const translator = new QTranslator(QCoreApplication::instance());
    QCoreApplication::removeTranslator(translator);
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    const QString file = qtFileFor(language, folder);
    if (!file.isEmpty() && translator->load(file, folder))
        QCoreApplication::installTranslator(translator);
}
