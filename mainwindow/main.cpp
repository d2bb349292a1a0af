#include "camdeskresources.h"
#include "errorbox.h"
#include "globelsettings.h"
#include "logoutput.h"
#include "mainwindow.h"
#include "mainwindowlog.h"
#include "qttranslations.h"
#include "signalhandover.h"
#include "translationfile.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLocale>
#include <QLockFile>
#include <QPixmap>
#include <QSplashScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>

#include <csignal>
#include <memory>
#include <utility>

int main(int argc, char *argv[])
{
    LogOutput::install();
    // A write past the process's file-size limit then fails as on a full disk and is reported,
    // instead of killing the program with the user's drawings and a half-written file.
    std::signal(SIGXFSZ, SIG_IGN);
    MainWindow::prepareWindowSystem();
    QApplication app(argc, argv);
    // A logout, a shutdown, kill and Ctrl+C close the program as its window's close does.
    const SignalHandover handover({SIGTERM, SIGINT, SIGHUP});
    MainWindow *mainWindow = nullptr;
    bool closingBySignal = false;
    QObject::connect(&handover, &SignalHandover::received, [&](int signalNumber) {
        if (std::exchange(closingBySignal, true))
            return;
        qCInfo(mainwindowLog, "Closing on signal %d.", signalNumber);
        if (mainWindow)
            mainWindow->closeUnattended();
        else
            // Before the window is up: nothing to save yet, and no question is to wait.
            QCoreApplication::exit(0);
    });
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
    if (TranslationFile::load(translator, storedLanguage))
        loadedLanguage = storedLanguage;
    else if (TranslationFile::load(translator, systemLanguage))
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
        qCWarning(mainwindowLog).noquote() << text;
        ErrorBox::show(nullptr, GlobelSettings::appTitle(), text);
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
    mainWindow = &window;
    if (closingBySignal)
        QTimer::singleShot(0, &window, &MainWindow::closeUnattended);

    return QApplication::exec();
}
