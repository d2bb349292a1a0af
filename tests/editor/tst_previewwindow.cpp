/*
 * Drives the photo preview window through a test fixture that opens a list of photo entries, kept
 * in a temporary folder, in a window. Each case checks one of three things: what the window reads
 * from a picture (magnification, size, status notice), what it writes back when the typed
 * magnification changes, or how the priorPic and nextPic slots move through the list and the
 * fixture's map of open windows. Write-back cases compare file bytes, decoded pixels and the dots
 * per metre that Qt itself reads back for the same value. Message boxes are answered by an
 * answerer object that records their texts and buttons. A file-size limit is used to make writes
 * fail.
 */
#include "editortestsupport.h"
#include "testsupport.h"

#include "camdeskresources.h"
#include "diagramscene.h"
#include "measurecontext.h"
#include "photolistentry.h"
#include "previewwindow.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

using namespace EditorTest;

// Registers the button type so stepWithAnnotations_data can carry a message-box answer as a
// column.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

// The dots per metre that a picture written in format with the given dots per metre reads
// back with: what Qt's own writer and reader make of them.
int readBack(const char *format, int dotsPerMeter)
{
    // A small black picture is enough, since only its resolution fields matter.
    QImage probe(8, 8, QImage::Format_RGB32);
    probe.fill(Qt::black);
    probe.setDotsPerMeterX(dotsPerMeter);
    probe.setDotsPerMeterY(dotsPerMeter);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // A format with no writer gives -1, which no real dots-per-metre value matches.
    if (!probe.save(&buffer, format))
        return -1;
    // The format is named when reading, so it is not guessed from the bytes; only X is returned
    // because the probe sets both axes the same.
    return QImage::fromData(buffer.data(), format).dotsPerMeterX();
}

// What the status bar says about the picture shown: why it could not be read.
QString noticeOf(PreviewWindow *window)
{
    // The status bar must hold a label with the object name pictureNotice for this lookup to find
    // it.
    return window->statusBar()->findChild<QLabel *>(QStringLiteral("pictureNotice"))->text();
}

} // namespace

// Each private slot is a Qt Test case; a slot ending in _data supplies rows for the case of the
// same name, and QFETCH reads one row at a time.
class TestPreviewWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void readsTheMagnificationFromThePhoto_data();
    void readsTheMagnificationFromThePhoto();
    void unreadablePictureIsReported_data();
    void unreadablePictureIsReported();

    void unchangedCalibrationIsNotWritten_data();
    void unchangedCalibrationIsNotWritten();
    void changedCalibrationKeepsTheJpegPixels();
    void jpegWithoutJfifHeaderGetsOne();
    void otherFormatsAreRewrittenLosslessly_data();
    void otherFormatsAreRewrittenLosslessly();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void compressedTiffStaysCompressed();
    void jpegWithTwoJfifSegments();
    void photoReplacedWhileOpen_data();
    void photoReplacedWhileOpen();
    void writeBackComesBeforeThePrompt();
    void stepsWriteTheCalibrationBack_data();
    void stepsWriteTheCalibrationBack();

    void previousAndNextAtTheEnds();
    void stepsMoveTheMapEntry();
    void stepsAfterRowsWereRemoved();
    void stepOntoAMissingFile();
    void noticeFollowsThePictureShown();
    void stepWithAnnotations_data();
    void stepWithAnnotations();
    void stepOntoAnotherEditorsPicture();

    void magnificationBox_data();
    void magnificationBox();
};

void TestPreviewWindow::initTestCase()
{
    // Runs once before all cases, so the resources are registered before any window is built.
    camdeskInitResources();
}

// Each row pairs how a photo was written with what the window must show: the text in the
// magnification box and the measured length of 100 pixels.
void TestPreviewWindow::readsTheMagnificationFromThePhoto_data()
{
    QTest::addColumn<int>("dpi"); // of the screen the photo is taken and shown on
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("takenAt"); // 0: the picture states no resolution
    QTest::addColumn<int>("jpegUnits"); // of a JPEG whose density is 0
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("length"); // of 100 pixels

    // Photos as the capture writes them. At magnification m a pixel is 1 / (m * dpi) inch;
    // a photo taken at "None" has half the screen's dots per metre (1890 at 96 dpi, 1889 once
    // through the JPEG) and is measured at thirty times that: 100 / 56670 m.
    QTest::newRow("taken at None") << 96 << "a.jpg" << 0.5 << 0 << "None"
                                   << "1.76 mm";
    // 1.00 comes back as 3779 dots per metre, a hair below the screen's 3780.
    QTest::newRow("taken at 1.00") << 96 << "a.jpg" << 1.0 << 0 << "1.00"
                                   << "26.46 mm";
    // 1.01 must not snap to 1.00: 100 pixels at 96 dpi and 1.01 is 100 / (1.01 * 96) inch, about
    // 26.20 mm.
    QTest::newRow("taken at 1.01") << 96 << "a.jpg" << 1.01 << 0 << "1.01"
                                   << "26.20 mm";
    // 100 / (2.5 * 96) inch is about 0.4167 inch, or 10.58 mm.
    QTest::newRow("taken at 2.5") << 96 << "a.jpg" << 2.5 << 0 << "2.50"
                                  << "10.58 mm";
    // 486 dpi once through the JPEG: 4.895, a hair below 4.90.
    QTest::newRow("taken at 4.90") << 96 << "a.jpg" << 4.9 << 0 << "4.90"
                                   << "5.40 mm";
    // 100 / (12.75 * 96) inch is about 0.0817 inch, which rounds to 2.08 mm.
    QTest::newRow("taken at 12.75") << 96 << "a.jpg" << 12.75 << 0 << "12.75"
                                    << "2.08 mm";
    // 100 * 3780 dots per metre read against the screen's 3779.53 would give 100.01.
    QTest::newRow("taken at 100") << 96 << "a.jpg" << 100.0 << 0 << "100.00"
                                  << "0.26 mm";
    // On a 100 dpi screen the same magnification gives 100 / 100 inch, or 25.40 mm.
    QTest::newRow("taken at 1.00, 100 dpi") << 100 << "a.jpg" << 1.0 << 0 << "1.00"
                                            << "25.40 mm";
    // 100 / (1.01 * 100) inch is about 25.149 mm, so it shows 25.15.
    QTest::newRow("taken at 1.01, 100 dpi") << 100 << "a.jpg" << 1.01 << 0 << "1.01"
                                            << "25.15 mm";
    // A PNG keeps its dots per metre exactly: 0.99 * 3780 is not calibrated.
    QTest::newRow("PNG at 2.35") << 96 << "a.png" << 2.35 << 0 << "2.35"
                                 << "11.26 mm";
    // 0.99 is shown as None, yet the length still comes from the stated resolution, measured at
    // thirty times it like the photo taken at None: 100 / (0.99 * 3780 * 30) m is about 0.89 mm.
    QTest::newRow("PNG at 0.99") << 96 << "a.png" << 0.99 << 0 << "None"
                                 << "0.89 mm";
    // Pictures from elsewhere that state no resolution have no scale to measure with.
    QTest::newRow("PNG without pHYs") << 96 << "a.png" << 0.0 << 0 << "None"
                                      << "None";
    // A density of 0 is no resolution, whether the units byte says none or dots per inch.
    QTest::newRow("JPEG, density 0, no units") << 96 << "a.jpg" << 0.0 << 0 << "None"
                                               << "None";
    QTest::newRow("JPEG, density 0 dpi") << 96 << "a.jpg" << 0.0 << 1 << "None"
                                         << "None";
    // A BMP with zero per metre is treated like the other pictures that state nothing.
    QTest::newRow("BMP, 0 per metre") << 96 << "a.bmp" << 0.0 << 0 << "None"
                                      << "None";
}

void TestPreviewWindow::readsTheMagnificationFromThePhoto()
{
    QFETCH(int, dpi);
    QFETCH(QString, name);
    QFETCH(double, takenAt);
    QFETCH(int, jpegUnits);
    QFETCH(QString, shown);
    QFETCH(QString, length);

    // The offscreen screen has 100 dpi; Qt Test makes it 96.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, dpi == 96);
    // The guard puts the Qt Test setting back after each row, even when a failed check returns
    // early, so a 100 dpi row does not leak into later cases.
    const auto restore = qScopeGuard([] { QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true); });
    // Confirms that the screen really reports the row's dpi before any window reads it.
    QCOMPARE(QPixmap(1, 1).logicalDpiX(), dpi);
    ListFixture list;
    // Rows with takenAt 0 still write the photo at 3 so the file exists; its resolution is
    // stripped just after.
    const QString path
        = list.addPhoto(name, capturedDotsPerMeter(takenAt > 0 ? takenAt : 3), QSize(120, 48));
    if (takenAt == 0)
        QVERIFY(dropResolution(path, jpegUnits));
    // Held in a QPointer, which becomes null if the window is destroyed.
    QPointer<PreviewWindow> window = list.open(0);

    MeasureContext *context = contextOf(window);
    QCOMPARE(context->dpi, dpi);
    QCOMPARE(magEditOf(window)->text(), shown);
    // For a shown number, the stored magnification must equal that number parsed as float; for
    // None it only has to be below 1.
    if (shown != QLatin1String("None"))
        QCOMPARE(context->magnification, double(shown.toFloat()));
    else
        QVERIFY(context->magnification < 1.0);
    QCOMPARE(measuredText(window, 100), length);
    // The picture's own size, 120 by 48, sets both the context and the scene rectangle.
    QCOMPARE(context->pictureWidth, 120);
    QCOMPARE(context->pictureHeight, 48);
    QCOMPARE(sceneOf(window)->sceneRect(), QRectF(0, 0, 120, 48));
    // A readable picture leaves the notice empty.
    QVERIFY(noticeOf(window).isEmpty());
}

void TestPreviewWindow::unreadablePictureIsReported_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file at all; "fifo": a pipe
    QTest::addColumn<QString>("message");
    // A null array means no file is created at all, which differs from an empty file.
    QTest::newRow("missing") << QByteArray() << "photo.jpg cannot be read as a picture.";
    QTest::newRow("not a picture")
        << QByteArray("just some text\n") << "photo.jpg cannot be read as a picture.";
    // Opening it would wait for a writer for ever.
    QTest::newRow("pipe") << QByteArray("fifo") << "photo.jpg is not a picture file.";
    // A JPEG cut off inside its header.
    QTest::newRow("damaged JPEG") << QByteArray::fromHex("ffd8ffe000104a4649460001")
                                  << "photo.jpg cannot be read as a picture.";
    // A few kilobytes that would take 4 GB decoded.
    QTest::newRow("claims 30000x30000") << jpegClaiming(QSize(30000, 30000))
                                        << "photo.jpg is too large to show: 30000*30000 pixels.";
}

void TestPreviewWindow::unreadablePictureIsReported()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    ListFixture list;
    const QString path = list.dir.filePath(QStringLiteral("photo.jpg"));
    // mkfifo makes a named pipe at the path; this row expects its own message, different from the
    // read failures.
    if (content == "fifo")
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (!content.isNull())
        QVERIFY(writeFile(path, content));
    // Appended directly, so the entry points at whatever was, or was not, created above.
    list.entries.append(new PhotoListEntry(path));
    QPointer<PreviewWindow> window = list.open(0);

    // With no picture there is an empty scene, zero scale, zero magnification and None in the box.
    QCOMPARE(sceneOf(window)->sceneRect(), QRectF());
    QCOMPARE(contextOf(window)->pixelsPerMeter, 0.0f);
    QCOMPARE(contextOf(window)->magnification, 0.0);
    QCOMPARE(magEditOf(window)->text(), QStringLiteral("None"));
    QCOMPARE(noticeOf(window), message);
    // Hovering a menu entry sends its (empty) status tip; the reason stays.
    QStatusTipEvent tip{QString()};
    QCoreApplication::sendEvent(window, &tip);
    QCOMPARE(noticeOf(window), message);

    // A typed magnification is not written into what is no picture.
    magEditOf(window)->setText(QStringLiteral("4"));
    // The answerer records any message box; none may appear when closing.
    MessageBoxAnswerer answerer;
    QVERIFY(closeWindow(window));
    QVERIFY(answerer.texts.isEmpty());
    // The pipe is not read back because reading it would block; for the missing row the read must
    // give an empty array.
    if (content != "fifo")
        QCOMPARE(readFile(path), content.isNull() ? QByteArray() : content);
}

void TestPreviewWindow::unchangedCalibrationIsNotWritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("dotsPerMeter");
    QTest::addColumn<QString>("typed"); // null: nothing typed

    // Each captured value must read back as itself, so closing finds nothing to write.
    QTest::newRow("JPEG at 2.5") << "a.jpg" << capturedDotsPerMeter(2.5) << QString();
    QTest::newRow("JPEG at None") << "a.jpg" << capturedDotsPerMeter(0.5) << QString();
    QTest::newRow("JPEG at 7.31") << "a.jpg" << capturedDotsPerMeter(7.31) << QString();
    // Typing the value already shown is no change.
    QTest::newRow("JPEG, shown value typed") << "a.jpg" << capturedDotsPerMeter(2.5) << "2.50";
    // Text that is not a number leaves the magnification as it was.
    QTest::newRow("JPEG, text typed") << "a.jpg" << capturedDotsPerMeter(2.5) << "abc";
    // 3780 shows 1.00, which a photo taken at 1.00 has.
    QTest::newRow("PNG at 3780") << "a.png" << 3780 << QString();
    // 3937 is no captured value, yet it is left alone when nothing is typed.
    QTest::newRow("PNG at 3937") << "a.png" << 3937 << QString();
}

void TestPreviewWindow::unchangedCalibrationIsNotWritten()
{
    QFETCH(QString, name);
    QFETCH(int, dotsPerMeter);
    QFETCH(QString, typed);

    ListFixture list;
    const QString path = list.addPhoto(name, dotsPerMeter);
    const QByteArray before = readFile(path);
    // Old enough that a rewrite would show in the time.
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    {
        // setFileTime needs an open file; the inner scope closes it before the window opens the
        // photo.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    QPointer<PreviewWindow> window = list.open(0);
    if (!typed.isNull())
        magEditOf(window)->setText(typed);
    QVERIFY(closeWindow(window));

    // Neither the bytes nor the modification time may change.
    QCOMPARE(readFile(path), before);
    QCOMPARE(QFileInfo(path).lastModified(), old);
    // Closing removes the window's entry from the fixture's map of open windows.
    QVERIFY(list.openWindows.isEmpty());
}

void TestPreviewWindow::changedCalibrationKeepsTheJpegPixels()
{
    ListFixture list;
    const QString path = list.addPhoto(QStringLiteral("a.jpg"), capturedDotsPerMeter(0.5));
    const QByteArray before = readFile(path);
    // The decoded pixels before the change, to show that the JPEG is not re-encoded.
    const QImage pixelsBefore(path);
    QPointer<PreviewWindow> window = list.open(0);
    magEditOf(window)->setText(QStringLiteral("3"));
    // As a photo taken at 3 has them.
    const int written = capturedDotsPerMeter(3);
    QVERIFY(closeWindow(window));

    const QByteArray after = readFile(path);
    QVERIFY(after != before);
    // Only the density fields of the JFIF header, which follows the start of the image.
    QCOMPARE(after.size(), before.size());
    // Every byte outside indexes 13 to 17 must match, and a failure reports the index.
    for (int i = 0; i < before.size(); ++i) {
        if (i < 13 || i > 17)
            QVERIFY2(after.at(i) == before.at(i), qPrintable(QString::number(i)));
    }
    const QImage pixelsAfter(path);
    // Both sides are converted to one format, so only the pixel values are compared.
    QCOMPARE(pixelsAfter.convertToFormat(QImage::Format_RGB32),
             pixelsBefore.convertToFormat(QImage::Format_RGB32));

    // The expected value is what Qt reads back after writing the same dots per metre as JPEG,
    // which can differ from the value written.
    QCOMPARE(pixelsAfter.dotsPerMeterX(), readBack("JPG", written));
    QCOMPARE(pixelsAfter.dotsPerMeterY(), readBack("JPG", written));

    // Opened again, the picture shows the magnification typed.
    QPointer<PreviewWindow> again = list.open(0);
    // Reopening reads the value that was written, which shows as 3.00.
    QCOMPARE(magEditOf(again)->text(), QStringLiteral("3.00"));
}

void TestPreviewWindow::jpegWithoutJfifHeaderGetsOne()
{
    ListFixture list;
    const QString path = list.addPhoto(QStringLiteral("a.jpg"), 5000);
    // Drop the JFIF segment that follows the start of the image.
    QByteArray bytes = readFile(path);
    // The capture's JFIF identifier sits at offset 6, after the two-byte start marker and the
    // segment's own marker and length.
    QCOMPARE(bytes.mid(6, 5), QByteArray("JFIF\0", 5));
    // The big-endian length at offsets 4 and 5 counts its own two bytes but not the marker, hence
    // 2 + length bytes removed from offset 2.
    const int segmentLength = (uchar(bytes.at(4)) << 8) | uchar(bytes.at(5));
    bytes.remove(2, 2 + segmentLength);
    QVERIFY(writeFile(path, bytes));
    const QImage pixelsBefore(path);
    // The stripped file must still decode, so the window really sees a JPEG without that header.
    QVERIFY(!pixelsBefore.isNull());

    QPointer<PreviewWindow> window = list.open(0);
    magEditOf(window)->setText(QStringLiteral("2"));
    const int written = capturedDotsPerMeter(2);
    QVERIFY(closeWindow(window));

    const QByteArray after = readFile(path);
    // The result keeps the start marker, gains an 18-byte JFIF segment at offset 2, and has every
    // original byte after the marker unchanged.
    QCOMPARE(after.left(2), bytes.left(2));
    QCOMPARE(after.mid(6, 5), QByteArray("JFIF\0", 5));
    QCOMPARE(after.mid(2 + 18), bytes.mid(2));
    const QImage pixelsAfter(path);
    // Pixels are compared here without any format conversion.
    QCOMPARE(pixelsAfter, pixelsBefore);
    QCOMPARE(pixelsAfter.dotsPerMeterX(), readBack("JPG", written));
}

void TestPreviewWindow::otherFormatsAreRewrittenLosslessly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("PNG") << "a.png" << QByteArray("png");
    QTest::newRow("BMP") << "a.bmp" << QByteArray("bmp");
    // TIFF is tested only where a TIFF writer is available.
    if (QImageWriter::supportedImageFormats().contains("tiff"))
        QTest::newRow("TIFF") << "a.tif" << QByteArray("tiff");
}

void TestPreviewWindow::otherFormatsAreRewrittenLosslessly()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    ListFixture list;
    const QString path = list.addPhoto(name, 2000);
    const QImage pixelsBefore(path);
    // Checks the content format, not just the suffix, before and after the rewrite.
    QCOMPARE(QImageReader::imageFormat(path), format);
    QPointer<PreviewWindow> window = list.open(0);
    magEditOf(window)->setText(QStringLiteral("4.5"));
    const int written = capturedDotsPerMeter(4.5);
    QVERIFY(closeWindow(window));

    QCOMPARE(QImageReader::imageFormat(path), format);
    const QImage pixelsAfter(path);
    QCOMPARE(pixelsAfter.convertToFormat(QImage::Format_RGB32),
             pixelsBefore.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(pixelsAfter.dotsPerMeterX(), readBack(format, written));
    QCOMPARE(pixelsAfter.dotsPerMeterY(), readBack(format, written));
}

void TestPreviewWindow::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("name");
    // A JPEG has its header changed in place, the others are written again.
    QTest::newRow("png") << "a.png";
    QTest::newRow("jpeg") << "a.jpg";
    QTest::newRow("tiff") << "a.tif";
}

void TestPreviewWindow::failedWriteKeepsTheOldFile()
{
    QFETCH(QString, name);
    ListFixture list;
    // At 200 by 200, every format is larger than the 512-byte limit set below.
    const QString path = list.addPhoto(name, 2000, QSize(200, 200));
    const QByteArray before = readFile(path);
    QVERIFY(before.size() > 512);
    QPointer<PreviewWindow> window = list.open(0);
    magEditOf(window)->setText(QStringLiteral("4.5"));

    // A file-size limit makes the write itself fail once the temporary file is open.
    MessageBoxAnswerer answerer;
    bool closed = false;
    {
        // The limit is held only around the close, so the fixture's own writes and the reads
        // afterwards are not affected.
        FileSizeLimit limit(512);
        QVERIFY(limit.isActive());
        closed = closeWindow(window);
    }

    // The window still closes after the failed write, and exactly one message names the file and
    // the system's reason.
    QVERIFY(closed);
    QCOMPARE(answerer.texts.size(), 1);
    // Which file, and the system's reason.
    QVERIFY2(answerer.texts.at(0).contains(path), qPrintable(answerer.texts.at(0)));
    QVERIFY2(answerer.texts.at(0).contains(FileSizeLimit::reason()),
             qPrintable(answerer.texts.at(0)));
    // The old bytes remain, and no temporary file, hidden or not, is left in the folder.
    QCOMPARE(readFile(path), before);
    QCOMPARE(QDir(list.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({name}));
}

void TestPreviewWindow::stepsWriteTheCalibrationBack_data()
{
    QTest::addColumn<bool>("forward");
    QTest::addColumn<bool>("failing");
    QTest::newRow("Next") << true << false;
    QTest::newRow("Previous") << false << false;
    QTest::newRow("Next, the write fails") << true << true;
}

void TestPreviewWindow::stepsWriteTheCalibrationBack()
{
    QFETCH(bool, forward);
    QFETCH(bool, failing);
    ListFixture list;
    // Three photos, so either step from the middle one has a picture to go to.
    const QStringList paths = {list.addPhoto(QStringLiteral("a.png"), 2000, QSize(200, 200)),
                               list.addPhoto(QStringLiteral("b.png"), 2000, QSize(200, 200)),
                               list.addPhoto(QStringLiteral("c.png"), 2000, QSize(200, 200))};
    const QByteArray before = readFile(paths.at(1));
    QPointer<PreviewWindow> window = list.open(1);
    magEditOf(window)->setText(QStringLiteral("4.5"));

    MessageBoxAnswerer answerer;
    {
        std::unique_ptr<FileSizeLimit> limit;
        // The limit exists only for the failing row and is dropped right after the step.
        if (failing)
            limit = std::make_unique<FileSizeLimit>(512);
        // Calls the slot by name through the meta-object system; invokeMethod returns false if no
        // such slot exists.
        QVERIFY(QMetaObject::invokeMethod(window, forward ? "nextPic" : "priorPic"));
    }
    // The step happens even when the write fails.
    QCOMPARE(window->shownFile(), paths.at(forward ? 2 : 0));
    if (failing) {
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY2(answerer.texts.at(0).contains(paths.at(1)), qPrintable(answerer.texts.at(0)));
        QVERIFY2(answerer.texts.at(0).contains(FileSizeLimit::reason()),
                 qPrintable(answerer.texts.at(0)));
        QCOMPARE(readFile(paths.at(1)), before);
        return;
    }
    QVERIFY(answerer.texts.isEmpty());
    // As a photo taken at 4.5 has them; the picture stepped to is untouched.
    QCOMPARE(QImage(paths.at(1)).dotsPerMeterX(), capturedDotsPerMeter(4.5));
    // Stepping back writes nothing to the picture being left, so its bytes stay as they were read.
    const QByteArray stepped = readFile(window->shownFile());
    QVERIFY(QMetaObject::invokeMethod(window, forward ? "priorPic" : "nextPic"));
    QCOMPARE(readFile(paths.at(forward ? 2 : 0)), stepped);
    // Back on the middle photo, the written value reads back as 4.50.
    QCOMPARE(magEditOf(window)->text(), QStringLiteral("4.50"));
}

void TestPreviewWindow::compressedTiffStaysCompressed()
{
    if (!QImageWriter::supportedImageFormats().contains("tiff"))
        QSKIP("no TIFF writer");
    ListFixture list;
    const QString path = list.dir.filePath(QStringLiteral("a.tif"));
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    picture.setDotsPerMeterX(2000);
    picture.setDotsPerMeterY(2000);
    QImageWriter lzw(path, "tiff");
    // The starting file is written compressed, so the later rewrite can be measured against its
    // size.
    lzw.setCompression(1);
    QVERIFY(lzw.write(picture));
    const qint64 before = QFileInfo(path).size();
    // 480000 bytes of pixels in one colour.
    QVERIFY(before < 20000);
    list.entries.append(new PhotoListEntry(path));
    QPointer<PreviewWindow> window = list.open(0);
    magEditOf(window)->setText(QStringLiteral("4.5"));
    QVERIFY(closeWindow(window));

    // The rewrite may grow the file, but it must stay under twice the compressed size, far below
    // the raw size.
    QVERIFY2(QFileInfo(path).size() < 2 * before,
             qPrintable(QString::number(QFileInfo(path).size())));
    const QImage after(path);
    // The rewritten pixels must equal the original picture exactly.
    QCOMPARE(after.convertToFormat(QImage::Format_RGB32), picture);
    QCOMPARE(after.dotsPerMeterX(), readBack("tiff", capturedDotsPerMeter(4.5)));
}

void TestPreviewWindow::jpegWithTwoJfifSegments()
{
    ListFixture list;
    const QString path = list.addPhoto(QStringLiteral("a.jpg"), capturedDotsPerMeter(2.5));
    // A second JFIF segment, 300 dpi, after the first: the reader takes the last.
    QByteArray bytes = readFile(path);
    QCOMPARE(bytes.mid(6, 5), QByteArray("JFIF\0", 5));
    // Copies the existing 18-byte JFIF segment that follows the start marker, as a template for
    // the second one.
    QByteArray second = bytes.mid(2, 18);
    // Offsets into the copy are file offsets less 2; the units byte becomes 1, dots per inch.
    second[13 - 2] = 1;
    // The two density fields get the 300 dpi values.
    second.replace(14 - 2, 4, QByteArray::fromHex("012c012c"));
    // Inserted at offset 20, directly after the first segment.
    bytes.insert(20, second);
    QVERIFY(writeFile(path, bytes));
    // 300 dpi is read as 11811 dots per metre, so the reader takes the later segment.
    QCOMPARE(QImage(path).dotsPerMeterX(), 11811);

    // 11811 / 3780 = 3.1246.
    QPointer<PreviewWindow> window = list.open(0);
    QCOMPARE(magEditOf(window)->text(), QStringLiteral("3.12"));
    magEditOf(window)->setText(QStringLiteral("2"));
    QVERIFY(closeWindow(window));
    // Whichever segment the reader takes must now carry the typed value.
    QCOMPARE(QImage(path).dotsPerMeterX(), readBack("JPG", capturedDotsPerMeter(2)));
    QPointer<PreviewWindow> again = list.open(0);
    QCOMPARE(magEditOf(again)->text(), QStringLiteral("2.00"));
}

void TestPreviewWindow::photoReplacedWhileOpen_data()
{
    QTest::addColumn<bool>("pipe"); // else a link to an endless device
    QTest::newRow("named pipe") << true;
    QTest::newRow("link to /dev/zero") << false;
}

void TestPreviewWindow::photoReplacedWhileOpen()
{
    QFETCH(bool, pipe);
    ListFixture list;
    const QString path = list.addPhoto(QStringLiteral("a.jpg"), capturedDotsPerMeter(2.5));
    QPointer<PreviewWindow> window = list.open(0);
    magEditOf(window)->setText(QStringLiteral("3"));
    // The photo is swapped out after opening, so the write-back meets whatever is at the path when
    // the window closes.
    QVERIFY(QFile::remove(path));
    std::unique_ptr<StalledPipe> stalled;
    if (pipe)
        stalled = std::make_unique<StalledPipe>(path);
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));

    MessageBoxAnswerer answerer;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(closeWindow(window));
    // The close must finish within two seconds, so neither the pipe nor the endless device is read
    // to its end.
    QVERIFY(clock.elapsed() < 2000);
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY2(answerer.texts.at(0).contains(QLatin1String("a.jpg is not a picture file.")),
             qPrintable(answerer.texts.at(0)));
    if (stalled)
        QCOMPARE(stalled->blockedReaders(), 0);
    // Nothing was written in place of the pipe or link.
    QVERIFY(!QFileInfo(path).isFile());
}

void TestPreviewWindow::writeBackComesBeforeThePrompt()
{
    ListFixture list;
    const QString path = list.addPhoto(QStringLiteral("a.jpg"), capturedDotsPerMeter(0.5));
    QPointer<PreviewWindow> window = list.open(0);
    // A drawn line makes the window ask before closing.
    drawLine(window);
    magEditOf(window)->setText(QStringLiteral("6"));

    {
        MessageBoxAnswerer answerer(QMessageBox::Cancel);
        // Cancel keeps the window open.
        QVERIFY(!closeWindow(window));
        QCOMPARE(answerer.texts, QStringList({QStringLiteral(
                                     "The Image has been modified.\nDo you want to save the "
                                     "changes?")}));
        QCOMPARE(answerer.buttons.at(0),
                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    }
    // The window stays registered under its path.
    QCOMPARE(list.openWindows.value(path), window.data());
    const QByteArray written = readFile(path);
    QCOMPARE(QImage(path).dotsPerMeterX(), QImage::fromData(written).dotsPerMeterX());
    // The calibration was written before the question, even though Cancel was chosen; the check is
    // against 5.9 because the JPEG may read back a hair below 6.
    QVERIFY(QImage(path).dotsPerMeterX() > capturedDotsPerMeter(5.9));

    MessageBoxAnswerer answerer(QMessageBox::Discard);
    QVERIFY(closeWindow(window));
    QCOMPARE(answerer.texts.size(), 1);
    // Discard drops the annotations but leaves the calibration already written.
    QCOMPARE(readFile(path), written);
    QVERIFY(list.openWindows.isEmpty());
}

void TestPreviewWindow::previousAndNextAtTheEnds()
{
    ListFixture list;
    list.addPhoto(QStringLiteral("a.jpg"), 3000);
    const QString last = list.addPhoto(QStringLiteral("b.jpg"), 3000);
    PreviewWindow *window = list.open(0);
    // At the first row, Previous does not move.
    QVERIFY(QMetaObject::invokeMethod(window, "priorPic"));
    QCOMPARE(window->shownRow(), 0);
    QVERIFY(QMetaObject::invokeMethod(window, "nextPic"));
    QCOMPARE(window->shownRow(), 1);
    QCOMPARE(window->shownFile(), last);
    // At the last row, Next does not move.
    QVERIFY(QMetaObject::invokeMethod(window, "nextPic"));
    QCOMPARE(window->shownRow(), 1);
    QCOMPARE(window->shownFile(), last);
}

void TestPreviewWindow::stepsMoveTheMapEntry()
{
    ListFixture list;
    const QString first = list.addPhoto(QStringLiteral("a.jpg"), capturedDotsPerMeter(2.5));
    const QString second
        = list.addPhoto(QStringLiteral("b.jpg"), capturedDotsPerMeter(0.5), QSize(90, 30));
    PreviewWindow *window = list.open(0);
    // An empty command fills the undo stack without adding any item; stepping must still clear the
    // stack.
    sceneOf(window)->undoStack()->push(new QUndoCommand);

    QVERIFY(QMetaObject::invokeMethod(window, "nextPic"));
    QCOMPARE(window->shownFile(), second);
    // The map has the new path as its only key, and it still points at the same window.
    QCOMPARE(list.openWindows.keys(), QStringList({second}));
    QCOMPARE(list.openWindows.value(second), window);
    QCOMPARE(sceneOf(window)->sceneRect(), QRectF(0, 0, 90, 30));
    // Only the picture item remains in the scene.
    QCOMPARE(sceneOf(window)->items().size(), 1);
    QCOMPARE(sceneOf(window)->undoStack()->count(), 0);
    QCOMPARE(magEditOf(window)->text(), QStringLiteral("None"));

    QVERIFY(QMetaObject::invokeMethod(window, "priorPic"));
    QCOMPARE(window->shownRow(), 0);
    QCOMPARE(list.openWindows.keys(), QStringList({first}));
    QCOMPARE(magEditOf(window)->text(), QStringLiteral("2.50"));
    QCOMPARE(contextOf(window)->magnification, 2.5);
}

void TestPreviewWindow::stepsAfterRowsWereRemoved()
{
    ListFixture list;
    for (const char *name : {"a.jpg", "b.jpg", "c.jpg"})
        list.addPhoto(QLatin1String(name), 3000);
    PreviewWindow *window = list.open(2);
    // Takes out c.jpg and b.jpg while the window shows row 2.
    delete list.entries.takeLast();
    delete list.entries.takeLast();
    // Neither row 1 nor row 3 exists, so neither step moves, and row 2 stays shown.
    QVERIFY(QMetaObject::invokeMethod(window, "priorPic"));
    QVERIFY(QMetaObject::invokeMethod(window, "nextPic"));
    QCOMPARE(window->shownRow(), 2);
    QVERIFY(window->shownFile().endsWith(QStringLiteral("c.jpg")));

    // A row added before the shown one: the steps go by the old row number.
    list.entries.append(new PhotoListEntry(list.dir.filePath(QStringLiteral("b.jpg"))));
    list.entries.append(new PhotoListEntry(list.dir.filePath(QStringLiteral("c.jpg"))));
    list.entries.prepend(new PhotoListEntry(list.dir.filePath(QStringLiteral("c.jpg"))));
    // Previous from row 2 goes to row 1, now a.jpg, rather than to the entry before c.jpg.
    QVERIFY(QMetaObject::invokeMethod(window, "priorPic"));
    QCOMPARE(window->shownRow(), 1);
    QVERIFY(window->shownFile().endsWith(QStringLiteral("a.jpg")));
}

void TestPreviewWindow::stepOntoAMissingFile()
{
    ListFixture list;
    list.addPhoto(QStringLiteral("a.jpg"), 3000);
    // b.jpg is written and then deleted, so its entry points at no file.
    QVERIFY(QFile::remove(list.addPhoto(QStringLiteral("b.jpg"), 3000)));
    list.addPhoto(QStringLiteral("c.jpg"), 3000);
    PreviewWindow *window = list.open(0);
    const QString shown = window->shownFile();
    // Next does not step onto the missing file: the row, the path and the map stay as they were,
    // and no notice appears.
    QVERIFY(QMetaObject::invokeMethod(window, "nextPic"));
    QCOMPARE(window->shownRow(), 0);
    QCOMPARE(window->shownFile(), shown);
    QCOMPARE(list.openWindows.keys(), QStringList({shown}));
    QVERIFY(noticeOf(window).isEmpty());
}

void TestPreviewWindow::noticeFollowsThePictureShown()
{
    ListFixture list;
    list.addPhoto(QStringLiteral("a.jpg"), 3000);
    const QString broken = list.dir.filePath(QStringLiteral("b.jpg"));
    QVERIFY(writeFile(broken, QByteArray("no picture\n")));
    list.entries.append(new PhotoListEntry(broken));
    PreviewWindow *window = list.open(0);
    QVERIFY(noticeOf(window).isEmpty());

    QVERIFY(QMetaObject::invokeMethod(window, "nextPic"));
    QCOMPARE(window->shownFile(), broken);
    // The notice names the unreadable picture while it is shown and clears when stepping back.
    QCOMPARE(noticeOf(window), QStringLiteral("b.jpg cannot be read as a picture."));
    QVERIFY(QMetaObject::invokeMethod(window, "priorPic"));
    QCOMPARE(window->shownRow(), 0);
    QVERIFY(noticeOf(window).isEmpty());
}

void TestPreviewWindow::stepWithAnnotations_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("steps");
    QTest::newRow("Cancel") << QMessageBox::Cancel << false;
    QTest::newRow("Discard") << QMessageBox::Discard << true;
}

void TestPreviewWindow::stepWithAnnotations()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, steps);
    ListFixture list;
    const QString first = list.addPhoto(QStringLiteral("a.jpg"), 3000);
    const QString second = list.addPhoto(QStringLiteral("b.jpg"), 3000);
    PreviewWindow *window = list.open(0);
    drawLine(window);
    // Two items: the picture and the drawn line.
    QCOMPARE(sceneOf(window)->items().size(), 2);

    MessageBoxAnswerer answerer(answer);
    QVERIFY(QMetaObject::invokeMethod(window, "nextPic"));
    QCOMPARE(answerer.texts.size(), 1);
    QCOMPARE(window->shownRow(), steps ? 1 : 0);
    QCOMPARE(window->shownFile(), steps ? second : first);
    QCOMPARE(list.openWindows.keys(), QStringList({steps ? second : first}));
    // Discard steps and clears both the line and the undo history; Cancel keeps both.
    QCOMPARE(sceneOf(window)->items().size(), steps ? 1 : 2);
    QCOMPARE(sceneOf(window)->undoStack()->count(), steps ? 0 : 1);

    // All undone: no annotation left, so no question.
    if (!steps) {
        sceneOf(window)->undoStack()->undo();
        QVERIFY(QMetaObject::invokeMethod(window, "nextPic"));
        // The count stays at 1: no new question was asked.
        QCOMPARE(answerer.texts.size(), 1);
        QCOMPARE(window->shownRow(), 1);
    }
}

void TestPreviewWindow::stepOntoAnotherEditorsPicture()
{
    ListFixture list;
    list.addPhoto(QStringLiteral("a.jpg"), 3000);
    const QString second = list.addPhoto(QStringLiteral("b.jpg"), 3000);
    // Two windows, one for each photo.
    PreviewWindow *one = list.open(0);
    QPointer<PreviewWindow> other = list.open(1);
    // Stepping onto a picture that another window has open moves its map entry to the stepping
    // window.
    QVERIFY(QMetaObject::invokeMethod(one, "nextPic"));
    QCOMPARE(list.openWindows.keys(), QStringList({second}));
    QCOMPARE(list.openWindows.value(second), one);

    // The other editor's close leaves the entry of the one now showing its picture.
    QVERIFY(closeWindow(other));
    QCOMPARE(list.openWindows.value(second), one);
}

void TestPreviewWindow::magnificationBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("magnification");

    QTest::newRow("2.5") << "2.5" << 2.5;
    // Not calibrated, as "Reset Picture Magnification" leaves it.
    QTest::newRow("below 1") << "0.5" << 0.9;
    // Input that is not a finite number leaves the magnification at the photo's own 4.0.
    QTest::newRow("text") << "x" << 4.0;
    QTest::newRow("inf") << "inf" << 4.0;
    QTest::newRow("nan") << "nan" << 4.0;
    // 1 is taken as calibrated, unlike the values below it.
    QTest::newRow("1") << "1" << 1.0;
}

void TestPreviewWindow::magnificationBox()
{
    QFETCH(QString, typed);
    QFETCH(double, magnification);
    ListFixture list;
    list.addPhoto(QStringLiteral("a.jpg"), capturedDotsPerMeter(4.0));
    PreviewWindow *window = list.open(0);
    QLineEdit *edit = magEditOf(window);
    QCOMPARE(edit->text(), QStringLiteral("4.00"));
    // The edit is cleared, then the text is typed key by key, so the window reacts to the text as
    // it changes.
    edit->clear();
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), typed);
    MeasureContext *context = contextOf(window);
    QCOMPARE(context->magnification, magnification);
    // The scale is the magnification times the screen's dots per metre, computed in float.
    QCOMPARE(context->pixelsPerMeter, float(float(magnification) * screenDotsPerMeter()));
}

QTEST_MAIN(TestPreviewWindow)
#include "tst_previewwindow.moc"
