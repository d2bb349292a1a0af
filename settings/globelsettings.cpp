#include "globelsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace {

const char organisationName[] = "Tarquel Tech";
const char storeName[] = "Settings";

std::unique_ptr<GlobelSettings> &owner()
{
    static std::unique_ptr<GlobelSettings> settings;
    return settings;
}

// Runs from the application object's destructor, so the object goes while Qt is still up;
// without an application object the owner deletes it at process exit.
void releaseInstance()
{
    owner().reset();
}

QString defaultFolder(const QString &name)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                           + QLatin1Char('/') + name;
    QDir().mkpath(folder);
    return folder;
}

} // namespace

GlobelSettings::GlobelSettings()
    : videoSize(-1, -1)
{
    loadSettings();
}

GlobelSettings::~GlobelSettings() = default;

GlobelSettings *GlobelSettings::instance()
{
    std::unique_ptr<GlobelSettings> &settings = owner();
    if (!settings) {
        settings.reset(new GlobelSettings);
        qAddPostRoutine(releaseInstance);
    }
    return settings.get();
}

void GlobelSettings::loadSettings()
{
    QSettings store{QString::fromLatin1(organisationName), QString::fromLatin1(storeName)};

    const QString defaultVideo = defaultFolder(QStringLiteral("Halvenor_Video"));
    videoDirectory = store.value(QStringLiteral("Directorys/Video"), defaultVideo).toString();

    const QString defaultPhoto = defaultFolder(QStringLiteral("Halvenor_Photo"));
    photoDirectory = store.value(QStringLiteral("Directorys/Photo"), defaultPhoto).toString();

    systemMagnification
        = store.value(QStringLiteral("SystemMagnification"), QStringLiteral("0.0")).toFloat();
    showCrossing = store.value(QStringLiteral("ShowCrossing"), true).toBool();
    language = store.value(QStringLiteral("Language"), QStringLiteral("en_US")).toString();
    videoSize = store.value(QStringLiteral("VideoSize"), QSize(640, 480)).toSize();
    showDateTimeString = store.value(QStringLiteral("ShowDateTimeString"), false).toBool();
}

void GlobelSettings::saveSettings()
{
    QSettings store{QString::fromLatin1(organisationName), QString::fromLatin1(storeName)};
    store.setValue(QStringLiteral("Directorys/Video"), videoDirectory);
    store.setValue(QStringLiteral("Directorys/Photo"), photoDirectory);
    store.setValue(QStringLiteral("SystemMagnification"), systemMagnification);
    store.setValue(QStringLiteral("ShowCrossing"), showCrossing);
    store.setValue(QStringLiteral("Language"), language);
    store.setValue(QStringLiteral("VideoSize"), videoSize);
    store.setValue(QStringLiteral("ShowDateTimeString"), showDateTimeString);
}

void GlobelSettings::setPhotoDirectory(const QString &folder)
{
    if (!folder.isEmpty())
        photoDirectory = folder;
}

void GlobelSettings::setVideoDirectory(const QString &folder)
{
    if (!folder.isEmpty())
        videoDirectory = folder;
}

QString GlobelSettings::getLanguage() const
{
    return language;
}

QString GlobelSettings::getPhotoDirectory() const
{
    return photoDirectory;
}

QString GlobelSettings::getVideoDirectory() const
{
    return videoDirectory;
}

void GlobelSettings::setSystemMagnification(float magnification)
{
    systemMagnification = magnification;
    emit MagnificationChanged(magnification);
}

QString GlobelSettings::magnificationText() const
{
    if (systemMagnification < 1.0f)
        return tr("None");
    return QString::number(systemMagnification, 'f', 2);
}

QString GlobelSettings::version()
{
    return QStringLiteral("2.1");
}

QString GlobelSettings::appTitle()
{
    return QStringLiteral("Halvenor");
}

QString GlobelSettings::aboutNote()
{
    return QString();
}
