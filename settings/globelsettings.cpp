#include "globelsettings.h"

#include "photoresolution.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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

const QSize defaultVideoSize(640, 480);
// No camera delivers frames larger than this on a side; a larger frame would
// take more memory than the program can spare.
constexpr int maximumVideoSide = 8192;
// Nor smaller than this: a few pixels are no picture to look at, and sources asked for less
// than 4 pixels across (GStreamer's moving test picture) corrupt their memory.
constexpr int minimumVideoSide = 32;

QString defaultFolder(const QString &name)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                           + QLatin1Char('/') + name;
    QDir().mkpath(folder);
    return folder;
}

// A folder that is missing is made before a capture; one that cannot name a
// folder at all would put the captures anywhere.
bool usableFolder(const QString &folder)
{
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return false;
    const QFileInfo info(folder);
    return !info.exists() || info.isDir();
}

// Above the highest magnification no photo could be taken with it; below 1 it stands for none.
float usableMagnification(float magnification)
{
    const PhotoResolution::MagnificationCheck check
        = PhotoResolution::checkMagnification(magnification);
    const bool usable
        = check == PhotoResolution::MagnificationCheck::Usable
          || (check == PhotoResolution::MagnificationCheck::Uncalibrated && magnification >= 0.0f);
    return usable ? magnification : 0.0f;
}

QSize usableVideoSize(const QSize &size)
{
    const bool usable = size.width() >= minimumVideoSide && size.height() >= minimumVideoSide
                        && size.width() <= maximumVideoSide && size.height() <= maximumVideoSide;
    return usable ? size : defaultVideoSize;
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
    loadWarnings.clear();

    const QString defaultVideo = defaultFolder(QStringLiteral("Halvenor_Video"));
    videoDirectory = store.value(QStringLiteral("Directorys/Video"), defaultVideo).toString();
    if (!usableFolder(videoDirectory)) {
        loadWarnings.append(tr("The stored video folder \"%1\" cannot be used; videos go to %2.")
                                .arg(videoDirectory, QDir::toNativeSeparators(defaultVideo)));
        videoDirectory = defaultVideo;
    }

    const QString defaultPhoto = defaultFolder(QStringLiteral("Halvenor_Photo"));
    photoDirectory = store.value(QStringLiteral("Directorys/Photo"), defaultPhoto).toString();
    if (!usableFolder(photoDirectory)) {
        loadWarnings.append(tr("The stored photo folder \"%1\" cannot be used; photos go to %2.")
                                .arg(photoDirectory, QDir::toNativeSeparators(defaultPhoto)));
        photoDirectory = defaultPhoto;
    }

    systemMagnification = usableMagnification(
        store.value(QStringLiteral("SystemMagnification"), QStringLiteral("0.0")).toFloat());
    showCrossing = store.value(QStringLiteral("ShowCrossing"), true).toBool();
    language = store.value(QStringLiteral("Language"), QStringLiteral("en_US")).toString();
    videoSize
        = usableVideoSize(store.value(QStringLiteral("VideoSize"), defaultVideoSize).toSize());
    showDateTimeString = store.value(QStringLiteral("ShowDateTimeString"), false).toBool();
}

void GlobelSettings::saveSettings()
{
    QSettings store{QString::fromLatin1(organisationName), QString::fromLatin1(storeName)};
    store.setValue(QStringLiteral("Directorys/Video"), videoDirectory);
    store.setValue(QStringLiteral("Directorys/Photo"), photoDirectory);
    // A value the program cannot use never reaches the store.
    store.setValue(QStringLiteral("SystemMagnification"), usableMagnification(systemMagnification));
    store.setValue(QStringLiteral("ShowCrossing"), showCrossing);
    store.setValue(QStringLiteral("Language"), language);
    store.setValue(QStringLiteral("VideoSize"), usableVideoSize(videoSize));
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
