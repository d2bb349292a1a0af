/*
 * Builds the shared test environment once per test class: a temporary data folder, a temporary
 * pictures folder, the data home pointed at the former so the application data folder falls inside
 * it, and generated JPEG photos. Before each case the data folder is emptied and a yes-saying
 * answerer is created; after each case the answerer is dropped. The static helpers make and show
 * views and read back what they list.
 */
#include "photolistfixture.h"

#include "photolistentry.h"
#include "testprogramname.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QStandardPaths>
#include <QtTest>

PhotoListFixture::PhotoListFixture(bool largePhotos)
    : largePhotos(largePhotos)
{ }

void PhotoListFixture::initTestCase()
{
    QVERIFY(data.isValid());
    QVERIFY(pictures.isValid());
    // This must come before setTestProgramName and before any dataFolder call, because the
    // writable location is derived from XDG_DATA_HOME; the check two lines down confirms it.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    setTestProgramName();
    QVERIFY(dataFolder().startsWith(data.path()));

    const QStringList names = {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "ünïcödé 日本.jpg"};
    for (const QString &name : names) {
        QImage image(320, 240, QImage::Format_RGB32);
        // The hue is 50 times the count so far, giving 0, 50, … 250 for the six photos, so each
        // photo has its own colour.
        image.fill(QColor::fromHsv(photos.size() * 50, 200, 200));
        QVERIFY(image.save(photo(name), "JPG"));
        photos << photo(name);
    }
    if (!largePhotos)
        return;
    QImage large(2592, 1944, QImage::Format_RGB32);
    large.fill(Qt::darkGreen);
    largePhoto = photo(QStringLiteral("large.jpg"));
    QVERIFY(large.save(largePhoto, "JPG"));
    for (int i = 0; i < 5; ++i) {
        // Hues 0, 70, 140, 210 and 280 keep the five large photos apart from one another.
        largeColours << QColor::fromHsv(i * 70, 220, 220);
        large.fill(largeColours.last());
        largeColoured << photo(QStringLiteral("large%1.jpg").arg(i));
        QVERIFY(large.save(largeColoured.last(), "JPG"));
    }
}

void PhotoListFixture::init()
{
    // A new answerer for each case, so no case inherits another case's answering state.
    answerer = std::make_unique<MessageBoxAnswerer>(QMessageBox::Yes);
    QDir(dataFolder()).removeRecursively();
}

void PhotoListFixture::cleanup()
{
    answerer.reset();
}

QString PhotoListFixture::dataFolder() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

std::unique_ptr<PhotoView> PhotoListFixture::makeView(const QString &name)
{
    auto view = std::make_unique<PhotoView>(nullptr);
    view->setObjectName(name);
    return view;
}

void PhotoListFixture::showView(PhotoView &view)
{
    // Any size other than 400 x 600 becomes 400 x 400, for example a view left at its default
    // size.
    if (view.size() != QSize(400, 600))
        view.resize(400, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
}

QStringList PhotoListFixture::listedPaths(const PhotoView &view)
{
    QStringList paths;
    for (const PhotoListEntry *entry : view.entries)
        paths << entry->filePath();
    return paths;
}

QStringList PhotoListFixture::itemToolTips(const PhotoView &view)
{
    QStringList tips;
    for (int row = 0; row < view.model()->rowCount(); ++row)
        tips << view.model()->index(row, 0).data(Qt::ToolTipRole).toString();
    return tips;
}
