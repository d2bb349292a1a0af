#ifndef PHOTOLISTFIXTURE_H
#define PHOTOLISTFIXTURE_H

#include "messageboxanswerer.h"
#include "photoview.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// What the tests of the photo and video lists share, as the base of their test classes:
// photos in a folder of their own, the application data folder (where the list files go) in a
// temporary one, lists named as the main window's form names them, and a message box answerer
// that says yes while a case runs.
class PhotoListFixture : public QObject
{
    Q_OBJECT

public:
    // With largePhotos also full-size photos: one dark green, and five of distinct colours that
    // are slow enough to decode that icons are still under way when the list changes.
    explicit PhotoListFixture(bool largePhotos = false);

private slots:
    void initTestCase();
    // An empty data folder and a new answerer for each case.
    void init();
    void cleanup();

protected:
    QString photo(const QString &name) const { return pictures.filePath(name); }
    QString dataFolder() const;
    QString photoListFile() const { return dataFolder() + QStringLiteral("/PhotolistView.db"); }

    static std::unique_ptr<PhotoView> makeView(const QString &name
                                               = QStringLiteral("PhotolistView"));
    // Shown at 400 x 400, unless it was made 400 x 600.
    static void showView(PhotoView &view);
    static QStringList listedPaths(const PhotoView &view);
    static QStringList itemToolTips(const PhotoView &view);

    QTemporaryDir data;
    QTemporaryDir pictures;
    std::unique_ptr<MessageBoxAnswerer> answerer;
    // Six small photos of distinct colours, the last with a name beyond ASCII.
    QStringList photos;
    QString largePhoto;
    QStringList largeColoured;
    QList<QColor> largeColours;

private:
    const bool largePhotos;
};

#endif // PHOTOLISTFIXTURE_H
