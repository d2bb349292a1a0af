/*
 * Tests PictureExport::render and PictureExport::save against a scene holding a grey 120 x 80
 * picture with a measurement line that runs past its right edge. render gives an image the size of
 * the scene rectangle, however a view scales it, with what lies outside cut off. save picks the
 * format from the file suffix. Every failure gives a message, writes no file and leaves any
 * earlier file unchanged. FileSizeLimit from the test support caps how many bytes a write may
 * take, and the rows use it as a full disk.
 */
#include "measureline.h"
#include "pictureexport.h"
#include "scenefixture.h"
#include "testsupport.h"

#include <QDir>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A grey picture of 120 x 80 with a red measurement over it that runs past its right edge.
struct AnnotatedPicture : SceneFixture
{
    // The scene rectangle is exactly the picture. The measurement's pen is 4 wide, and the line
    // runs along y = 20 from x = 60 to x = 400, far past the right edge at x = 120.
    AnnotatedPicture()
    {
        QPixmap picture(120, 80);
        picture.fill(Qt::gray);
        scene.setSceneRect(0, 0, 120, 80);
        scene.addPixmap(picture);
        scene.measureContext()->magnification = 1.0;
        measureStyle.pen.setWidth(4);
        auto *line = new MeasureLine(&scene);
        scene.addItem(line);
        line->setLine(QLineF(60, 20, 400, 20));
    }
};

// Files only, hidden and system ones included, so a leftover temporary file counts but the folders
// the tests make do not.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

class TestPictureExport : public QObject
{
    Q_OBJECT

private slots:
    void renderIsThePictureSize();
    void renderCutsWhatRunsPastTheEdge();
    void suffixDecidesTheFormat_data();
    void suffixDecidesTheFormat();
    void failedSaveIsReportedAndLeavesNothing_data();
    void failedSaveIsReportedAndLeavesNothing();
    void failedSaveKeepsTheFileThatWasThere();
};

// A view scaled by 2.5 does not change the render: it stays 120 x 80, the scene rectangle's size.
void TestPictureExport::renderIsThePictureSize()
{
    AnnotatedPicture picture;
    QGraphicsView view(&picture.scene);
    view.scale(2.5, 2.5);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QImage image = PictureExport::render(&picture.scene);
    QCOMPARE(image.size(), QSize(120, 80));
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(image.pixelColor(5, 70), QColor(Qt::gray));

    // An unreadable picture leaves an empty scene rectangle: an empty render.
    SceneFixture empty;
    empty.scene.setSceneRect(0, 0, 0, 0);
    QVERIFY(PictureExport::render(&empty.scene).isNull());
}

// The line starts at x = 60, so (80, 20) and the last column x = 119 are red, while (40, 20), left
// of its start, is the grey picture.
void TestPictureExport::renderCutsWhatRunsPastTheEdge()
{
    AnnotatedPicture picture;
    const QImage image = PictureExport::render(&picture.scene);
    QCOMPARE(image.size(), QSize(120, 80));
    // The measurement is drawn up to the edge, in its red pen, and the rest is the picture.
    QCOMPARE(image.pixelColor(119, 20), QColor(Qt::red));
    QCOMPARE(image.pixelColor(80, 20), QColor(Qt::red));
    QCOMPARE(image.pixelColor(40, 20), QColor(Qt::gray));
}

// The suffix is read without regard to case (JPG), and only the last one counts (shot.v2.png is
// PNG).
void TestPictureExport::suffixDecidesTheFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("jpg") << "shot.jpg" << QByteArray("jpeg");
    QTest::newRow("JPG") << "shot.JPG" << QByteArray("jpeg");
    QTest::newRow("jpeg") << "shot.jpeg" << QByteArray("jpeg");
    QTest::newRow("bmp") << "shot.bmp" << QByteArray("bmp");
    QTest::newRow("png") << "shot.png" << QByteArray("png");
    QTest::newRow("tif") << "shot.tif" << QByteArray("tiff");
    QTest::newRow("tiff") << "shot.tiff" << QByteArray("tiff");
    QTest::newRow("dots in the name") << "shot.v2.png" << QByteArray("png");
}

// The reader decides the format from the file's bytes, not its name. Afterwards the named file
// must be the only file in the folder.
void TestPictureExport::suffixDecidesTheFormat()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QTemporaryDir dir;
    AnnotatedPicture picture;
    const QImage image = PictureExport::render(&picture.scene);
    QString error;
    QVERIFY2(PictureExport::save(image, dir.filePath(name), &error), qPrintable(error));
    QImageReader reader(dir.filePath(name));
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    const QImage saved = reader.read();
    QCOMPARE(saved.size(), QSize(120, 80));
    QCOMPARE(filesIn(dir.path()), QStringList({name}));
}

// An empty reason matches any message, since every string contains the empty string. "sub" and
// "sub.png" are folders made by the test, so saving to those names must fail.
void TestPictureExport::failedSaveIsReportedAndLeavesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<bool>("emptyPicture");
    QTest::addColumn<QString>("reason"); // part of the message
    QTest::newRow("no suffix") << "shot" << false << false << "suffix";
    QTest::newRow("not a picture format") << "shot.txt" << false << false << "suffix";
    QTest::newRow("folder missing") << "missing/shot.png" << false << false << "";
    QTest::newRow("a folder of that name") << "sub" << false << false << "suffix";
    QTest::newRow("folder name with suffix") << "sub.png" << false << false << "";
    // The system's reason for the write that failed, in every format: the TIFF writer's own
    // failures are lost on the way out of Qt's writer.
    for (const char *name : {"shot.bmp", "shot.jpg", "shot.png", "shot.tif"})
        QTest::addRow("disk full, %s", name) << name << true << false << FileSizeLimit::reason();
    QTest::newRow("unreadable picture") << "shot.png" << false << true << "no picture";
}

// The limit lives only inside the block, so it no longer applies when the folder is checked
// afterwards. Nothing may be left in the folder, nor inside the sub.png folder.
void TestPictureExport::failedSaveIsReportedAndLeavesNothing()
{
    QFETCH(QString, name);
    QFETCH(bool, fullDisk);
    QFETCH(bool, emptyPicture);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub.png")));
    AnnotatedPicture picture;
    const QImage image = emptyPicture ? QImage() : PictureExport::render(&picture.scene);
    QString error;
    bool saved = false;
    {
        // Less than any of the formats takes for 120 x 80 pixels.
        std::unique_ptr<FileSizeLimit> limit;
        if (fullDisk)
            limit = std::make_unique<FileSizeLimit>(256);
        saved = PictureExport::save(image, dir.filePath(name), &error);
    }
    QVERIFY(!saved);
    QVERIFY(!error.isEmpty());
    QVERIFY2(error.contains(reason, Qt::CaseInsensitive), qPrintable(error));
    QVERIFY(filesIn(dir.path()).isEmpty());
    QVERIFY(filesIn(dir.filePath(QStringLiteral("sub.png"))).isEmpty());
}

// A failed write under a 4096-byte limit must leave the earlier file's bytes as they were. It must
// also leave no second file beside it.
void TestPictureExport::failedSaveKeepsTheFileThatWasThere()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("shot.bmp"));
    QVERIFY(writeFile(name, "the picture saved before"));

    AnnotatedPicture picture;
    QString error;
    {
        FileSizeLimit limit(4096);
        QVERIFY(!PictureExport::save(PictureExport::render(&picture.scene), name, &error));
    }
    QVERIFY(!error.isEmpty());
    QCOMPARE(readFile(name), QByteArray("the picture saved before"));
    QCOMPARE(filesIn(dir.path()), QStringList({QStringLiteral("shot.bmp")}));
}

QTEST_MAIN(TestPictureExport)
#include "tst_pictureexport.moc"
