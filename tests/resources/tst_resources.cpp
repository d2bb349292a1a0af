/*
 * Checks every picture the program loads. Each must exist under the name the program uses, be
 * recognised as PNG by its content, have its expected size and enough colours, and include opaque
 * pixels; every picture except the splash also needs transparent ones. allPictures builds the list
 * once, and the data rows and the distinctness check share it. initTestCase must run first: the
 * bare ".dll" names resolve against the folder in CAMDESK_BIN_DIR, and the resource paths need
 * camdeskInitResources.
 */
#include "camdeskresources.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSet>
#include <QtTest>

namespace {

// Semi-transparent pixels are counted in neither transparent nor opaque, so the two may sum to
// less than the pixel total.
struct PixelCounts
{
    // Distinct ARGB values, alpha included, so one colour at two alphas counts twice.
    int colours = 0;
    int transparent = 0;
    int opaque = 0;
};

PixelCounts countPixels(const QImage &image)
{
    // The conversion makes every scanline an array of 32-bit QRgb values, which the cast below
    // relies on.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    PixelCounts counts;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            colours.insert(line[x]);
            if (qAlpha(line[x]) == 0)
                ++counts.transparent;
            else if (qAlpha(line[x]) == 255)
                ++counts.opaque;
        }
    }
    counts.colours = colours.size();
    return counts;
}

// Every picture the program reads, by the name it uses.
const QList<QPair<QString, QSize>> &allPictures()
{
    // The static lambda builds the list once, on first use, and every caller then shares it.
    static const QList<QPair<QString, QSize>> pictures = [] {
        QList<QPair<QString, QSize>> list;
        list.append({QStringLiteral("start.dll"), QSize(480, 300)});
        list.append({QStringLiteral("halvenor.dll"), QSize(256, 256)});
        // Tool-bar pictures, read by bare name from the current folder, each 64 by 64.
        for (const char *name :
             {"photo", "video", "full", "time", "save", "copycld", "copy", "back", "forward",
              "undo", "redo", "pencil", "text", "kruler", "kruler2"})
            list.append({QLatin1String(name) + QLatin1String(".dll"), QSize(64, 64)});
        // Drawing-tool pictures compiled into the resources, each 32 by 32.
        for (const char *name :
             {"linepointer", "arrow", "curve", "rect", "ruler", "lines", "halfcircle", "circle",
              "angle", "text_size", "solid_style_pen", "dash_style_pen", "dot_style_pen",
              "dash_dot_style_pen", "dash_dot_dot_style_pen"})
            list.append({QLatin1String(":/images/") + QLatin1String(name) + QLatin1String(".png"),
                         QSize(32, 32)});
        list.append({QStringLiteral(":/new/res/32/video-camera1.png"), QSize(32, 32)});
        for (const char *name : {"media-play", "media-pause", "media-stop"})
            list.append({QLatin1String(":/player/") + QLatin1String(name) + QLatin1String(".png"),
                         QSize(32, 32)});
        return list;
    }();
    return pictures;
}

} // namespace

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureReads_data();
    void pictureReads();
    void splashIsOpaque();
    void picturesAreDistinct();
    void recordingIconStandsOut();
};

void TestResources::initTestCase()
{
    camdeskInitResources();
    // The program reads its ".dll" pictures by bare name from the folder it runs in.
    const QString binDir = qEnvironmentVariable("CAMDESK_BIN_DIR");
    QVERIFY2(!binDir.isEmpty(), "CAMDESK_BIN_DIR is not set");
    QVERIFY(QDir::setCurrent(binDir));
}

void TestResources::pictureReads_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (const auto &picture : allPictures())
        QTest::newRow(qPrintable(picture.first)) << picture.first << picture.second;
}

void TestResources::pictureReads()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);

    QVERIFY2(QFile::exists(name), qPrintable(name));
    // No format is given: the ".dll" pictures must be recognised by their content.
    QImageReader reader(name);
    // No format is given to the reader, so "png" here means the reader recognised the file from
    // its bytes.
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);

    const QPixmap pixmap(name);
    QVERIFY(!pixmap.isNull());
    // Each picture must also load as a pixmap and as an icon scaled to 32 by 32.
    QVERIFY(!QIcon(name).pixmap(32, 32).isNull());

    const PixelCounts counts = countPixels(image);
    // More than eight distinct colours rules out a flat or nearly empty picture.
    QVERIFY2(counts.colours > 8, qPrintable(QString::number(counts.colours)));
    QVERIFY(counts.opaque > 0);
    // The splash is exempt here, and splashIsOpaque requires every one of its 480 times 300 =
    // 144000 pixels to be opaque.
    if (name != QLatin1String("start.dll"))
        QVERIFY2(counts.transparent > 0, "an icon needs a transparent background");
}

void TestResources::splashIsOpaque()
{
    const PixelCounts counts = countPixels(QImage(QStringLiteral("start.dll")));
    QCOMPARE(counts.opaque, 480 * 300);
}

void TestResources::picturesAreDistinct()
{
    QSet<QByteArray> seen;
    for (const auto &picture : allPictures()) {
        const QImage image = QImage(picture.first).convertToFormat(QImage::Format_ARGB32);
        // Hashes the raw ARGB32 pixels with SHA-1, so two names with identical pixels fail on the
        // second name even if their files differ. fromRawData wraps the bits without copying them.
        const QByteArray digest = QCryptographicHash::hash(
            QByteArray::fromRawData(reinterpret_cast<const char *>(image.constBits()),
                                    int(image.sizeInBytes())),
            QCryptographicHash::Sha1);
        QVERIFY2(!seen.contains(digest), qPrintable(picture.first));
        seen.insert(digest);
    }
}

// The Video button alternates between these two while recording; at tool-bar size
// they must differ over a good part of the drawing, not in a few pixels.
void TestResources::recordingIconStandsOut()
{
    // The 64 by 64 idle picture is scaled smoothly to the recording icon's 32 by 32 so the two can
    // be compared pixel by pixel.
    const QImage idle = QImage(QStringLiteral("video.dll"))
                            .scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_ARGB32);
    const QImage recording = QImage(QStringLiteral(":/new/res/32/video-camera1.png"))
                                 .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(idle.size(), recording.size());

    int drawn = 0;
    int changed = 0;
    for (int y = 0; y < idle.height(); ++y) {
        for (int x = 0; x < idle.width(); ++x) {
            const QColor a = QColor::fromRgba(idle.pixel(x, y));
            const QColor b = QColor::fromRgba(recording.pixel(x, y));
            // Pixels that are mostly transparent in both pictures are skipped, so only the drawing
            // is counted.
            if (a.alpha() < 128 && b.alpha() < 128)
                continue;
            ++drawn;
            // A pixel counts as changed if its hue moves by more than 30 degrees or its value by
            // more than 60. QColor gives hue -1 for grey pixels, so grey against red (hue 0)
            // differs by only 1.
            if (qAbs(a.hue() - b.hue()) > 30 || qAbs(a.value() - b.value()) > 60)
                ++changed;
        }
    }
    QVERIFY(drawn > 0);
    // More than half of the drawn pixels must change; for example, 300 drawn pixels need at least
    // 151 changed.
    QVERIFY2(changed * 2 > drawn, qPrintable(QStringLiteral("%1 of %2").arg(changed).arg(drawn)));
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
