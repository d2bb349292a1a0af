#include "camdeskresources.h"
#include "globelsettings.h"
#include "mainwindow.h"

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QPixmap>
#include <QSplashScreen>
#include <QTranslator>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    camdeskInitResources();
    QApplication::setFont(QFont(QStringLiteral("Arial"), 9, 50, false));
    QCoreApplication::setOrganizationName(QStringLiteral("Tarquel"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tarquel-tech.com"));
    QCoreApplication::setApplicationName(QStringLiteral("Halvenor"));

    GlobelSettings *settings = GlobelSettings::instance();
    const QString storedLanguage = settings->getLanguage();
    const QString systemLanguage = QLocale::system().name();

    // Translation files are looked up by bare name in the working folder.
    auto *translator = new QTranslator(&app);
    QString loadedLanguage;
    if (translator->load(storedLanguage))
        loadedLanguage = storedLanguage;
    else if (translator->load(systemLanguage))
        loadedLanguage = systemLanguage;
    if (!loadedLanguage.isEmpty()) {
        QCoreApplication::installTranslator(translator);
        settings->language = loadedLanguage;
    }

    auto splash = std::make_unique<QSplashScreen>(QPixmap(QStringLiteral("start.dll")));
    splash->show();
    splash->showMessage(QObject::tr("Loading..."), Qt::AlignLeft | Qt::AlignBottom, Qt::blue);
    QCoreApplication::processEvents();

    MainWindow window;
    window.initLanguages(translator);
    window.show();
    splash->finish(&window);
    splash.reset();

    return QApplication::exec();
}
