#include "camdeskresources.h"
#include "globelsettings.h"
#include "mainwindow.h"
#include "qttranslations.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFont>
#include <QLocale>
#include <QLockFile>
#include <QMessageBox>
#include <QPixmap>
#include <QSplashScreen>
#include <QStandardPaths>
#include <QTranslator>

#include <memory>

int main(int argc, char *argv[])
{
    MainWindow::prepareWindowSystem();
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
        QtTranslations::follow(loadedLanguage);
    }

    // Two copies would each write their lists over the other's: one per user.
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dataFolder);
    QLockFile runningCopy(dataFolder + QStringLiteral("/Halvenor.lock"));
    // Held for the whole run; only a copy that died leaves it behind, and
    // that one is taken over.
    runningCopy.setStaleLockTime(0);
    if (!runningCopy.tryLock() && runningCopy.error() == QLockFile::LockFailedError) {
        const QString text = QObject::tr("Halvenor is already running.");
        qWarning().noquote() << text;
        QMessageBox::warning(nullptr, GlobelSettings::appTitle(), text);
        return 1;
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
