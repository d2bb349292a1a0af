#ifndef GLOBELSETTINGS_H
#define GLOBELSETTINGS_H

#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

// The program's one settings object: loaded from the user's settings store on first use,
// written back when the main window closes.
class GlobelSettings : public QObject
{
    Q_OBJECT

public:
    ~GlobelSettings() override;

    static GlobelSettings *instance();

    void loadSettings();
    void saveSettings();

    void setPhotoDirectory(const QString &folder);
    void setVideoDirectory(const QString &folder);
    QString getLanguage() const;
    QString getPhotoDirectory() const;
    QString getVideoDirectory() const;

    void setSystemMagnification(float magnification);
    QString magnificationText() const;

    static QString version();
    static QString appTitle();
    static QString aboutNote();

    QString videoDirectory;
    QString photoDirectory;
    float systemMagnification = 0.0f;
    bool showCrossing = true;
    QString language;
    QSize videoSize;
    bool showDateTimeString = false;

    // Why a stored value was not used, for the user; filled by each load.
    QStringList loadWarnings;

signals:
    void MagnificationChanged(float magnification);

private:
    GlobelSettings();
};

#endif // GLOBELSETTINGS_H
