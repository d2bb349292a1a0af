/*
 * Qt Test cases drive a PreviewWindow over two photos through its tool bar, its save dialog and
 * its message boxes, then check what reaches the disk and the clipboard. Each case builds an
 * Editor, which opens the first photo and draws a measurement that runs past its right edge.
 * answerSave sets up the answer to the next QFileDialog before the action is triggered, and
 * MessageBoxAnswerer, given the button a case wants, gathers the texts of the boxes shown while it
 * lives. Saved files are read back with QImageReader or opened in a fresh ListFixture, and folders
 * are compared by file name.
 */
#include "editortestsupport.h"
#include "testsupport.h"

#include "camdeskresources.h"
#include "diagramscene.h"
#include "measurecontext.h"
#include "photolistentry.h"
#include "previewwindow.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsView>
#include <QImageReader>
#include <QLineEdit>
#include <QMimeData>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

using namespace EditorTest;

// Lets QVariant and QTest data columns hold QMessageBox::StandardButton values.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

// Size of first.jpg. Export and clipboard checks compare against it, and the measurement drawn in
// Editor overruns its 160-pixel width.
const QSize pictureSize(160, 120);

// An editor on the first of two photos of different sizes, with a measurement across the
// first that runs past its right edge.
struct Editor
{
    // Both photos are captured at 2.0, but at different sizes (160x120 and 90x70), so the size of
    // a copy or save tells which picture was used.
    Editor()
    {
        first = list.addPhoto(QStringLiteral("first.jpg"), capturedDotsPerMeter(2.0), pictureSize);
        second
            = list.addPhoto(QStringLiteral("second.png"), capturedDotsPerMeter(2.0), QSize(90, 70));
        window = list.open(0);
        DiagramScene *scene = sceneOf(window);
        // The mode is set before the drag so that the drag records a measure line. The scene then
        // holds two items, the photo and this line, and its undo stack holds one entry; later
        // cases count on both.
        scene->setMode(DiagramScene::ModeMeasureLine);
        // At y 60 from x 100 to 400, the line crosses the last pixel column (x 159), where the
        // checks look for red.
        drag(scene, QPointF(100, 60), QPointF(400, 60));
    }

    void trigger(const QString &text)
    {
        // Looks up the action by its visible text, so a renamed action makes the helper fail
        // rather than trigger something else.
        auto *tools = window->findChild<QToolBar *>(QStringLiteral("toolsToolBar"));
        for (QAction *action : tools->actions()) {
            if (action->text() == text) {
                action->trigger();
                return;
            }
        }
        // QFAIL marks the test failed and returns from this helper only. The caller goes on, and
        // its own checks then fail as well.
        QFAIL(qPrintable(text));
    }

    ListFixture list;
    QString first;
    QString second;
    PreviewWindow *window;
};

// Answers the save dialog with a name in the fixture's folder, under the given filter; an
// empty name cancels it.
std::unique_ptr<DialogAnswer<QFileDialog>> answerSave(const QString &path,
                                                      const QString &filter = QString(),
                                                      QString *caption = nullptr,
                                                      QStringList *filters = nullptr)
{
    // The lambda copies path and filter. caption and filters point at the caller's locals, which
    // must outlive the answer. Both are read before any answer is given, so a cancelled dialog
    // still reports them.
    return std::make_unique<DialogAnswer<QFileDialog>>([=](QFileDialog *dialog) {
        if (caption)
            *caption = dialog->windowTitle();
        if (filters)
            *filters = dialog->nameFilters();
        // An empty path rejects the dialog, as a user pressing Cancel would.
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        // The filter is selected before the file name, and only when one is given.
        if (!filter.isEmpty())
            dialog->selectNameFilter(filter);
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// The measurement's red, as far as a JPEG keeps it.
bool reddish(const QColor &colour)
{
    // Accepts strong red with green and blue each under half of it, which leaves room for JPEG
    // shifts: (200, 40, 30) passes, (200, 110, 30) fails.
    return colour.red() > 120 && colour.green() < colour.red() / 2
           && colour.blue() < colour.red() / 2;
}

QStringList filesIn(const QString &folder)
{
    // Sorted by name so lists compare in order. Hidden files are included, so a stray dot-file
    // left by a save would be counted too.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class TestEditorExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void saveTakesTheSuffixNotTheFilter_data();
    void saveTakesTheSuffixNotTheFilter();
    void cancelledSaveWritesNothing();
    void saveKeepsTheCalibration_data();
    void saveKeepsTheCalibration();
    void saveNeverOverwritesThePictureShown_data();
    void saveNeverOverwritesThePictureShown();
    void failedSaveIsReported_data();
    void failedSaveIsReported();
    void saveFromTheClosePrompt_data();
    void saveFromTheClosePrompt();
    void saveFromTheStepPrompt_data();
    void saveFromTheStepPrompt();
    void clipboardGetsTheRender();
    void fileReferenceFollowsPreviousAndNext();
};

void TestEditorExport::initTestCase()
{
    camdeskInitResources();
}

// The suffix decides the format even when the chosen filter names another. The zoom varies so the
// saved size can be shown not to depend on it. QImageReader names TIFF "tiff".
void TestEditorExport::saveTakesTheSuffixNotTheFilter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("zoom");
    QTest::newRow("jpg under the png filter") << "a.jpg"
                                              << "*.png" << QByteArray("jpeg") << 100;
    QTest::newRow("bmp, zoomed in") << "a.bmp"
                                    << "*.jpg" << QByteArray("bmp") << 250;
    QTest::newRow("png, zoomed out") << "a.png"
                                     << "*.png" << QByteArray("png") << 20;
    QTest::newRow("tif") << "a.tif"
                         << "*.tif" << QByteArray("tiff") << 300;
}

void TestEditorExport::saveTakesTheSuffixNotTheFilter()
{
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(QByteArray, format);
    QFETCH(int, zoom);

    Editor editor;
    editor.window->findChild<QSlider *>(QStringLiteral("zoomSlider"))->setValue(zoom);
    QTemporaryDir out;
    QString caption;
    QStringList filters;
    // Set up before the action, because the dialog is shown and answered while trigger runs.
    auto answer = answerSave(out.filePath(name), filter, &caption, &filters);
    editor.trigger(QStringLiteral("Save"));
    QVERIFY(answer->answered);
    QCOMPARE(caption, QStringLiteral("Save image..."));
    QCOMPARE(filters, QStringList({"*.jpg", "*.bmp", "*.png", "*.tif"}));

    QImageReader reader(out.filePath(name));
    // The format is taken from the bytes, not the suffix. Otherwise a.jpg would report jpeg
    // whatever was written into it.
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    const QImage saved = reader.read();
    // The picture's size whatever the zoom, with the measurement cut at the edge.
    QCOMPARE(saved.size(), pictureSize);
    // Last column of the picture, on the measurement's row.
    const QColor atEdge = saved.pixelColor(pictureSize.width() - 1, 60);
    QVERIFY2(reddish(atEdge), qPrintable(atEdge.name()));
    // Only the chosen file is written, with nothing beside it.
    QCOMPARE(filesIn(out.path()), QStringList({name}));
    // The photo itself is not touched.
    QCOMPARE(QImage(editor.first).size(), pictureSize);
}

void TestEditorExport::cancelledSaveWritesNothing()
{
    Editor editor;
    MessageBoxAnswerer boxes;
    // An empty path cancels the dialog. After that, no message box may appear, and the photo
    // folder still holds just the two photos.
    auto answer = answerSave(QString());
    editor.trigger(QStringLiteral("Save"));
    QVERIFY(answer->answered);
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(filesIn(editor.list.dir.path()), QStringList({"first.jpg", "second.png"}));
}

void TestEditorExport::saveKeepsTheCalibration_data()
{
    QTest::addColumn<QString>("name");
    // "None" in this column does not mean typing. It triggers the reset entry of the calibration
    // menu instead. A null string leaves the magnification as captured, 2.00.
    QTest::addColumn<QString>("typed"); // into the magnification box; null: nothing
    QTest::addColumn<QString>("shown"); // by an editor on the saved picture
    QTest::newRow("JPEG as taken") << "a.jpg" << QString() << "2.00";
    QTest::newRow("PNG, calibrated again") << "a.png"
                                           << "3.5"
                                           << "3.50";
    QTest::newRow("BMP, 1.01") << "a.bmp"
                               << "1.01"
                               << "1.01";
    QTest::newRow("TIFF, 12.75") << "a.tif"
                                 << "12.75"
                                 << "12.75";
    QTest::newRow("JPEG, reset") << "a.jpg"
                                 << "None"
                                 << "None";
}

void TestEditorExport::saveKeepsTheCalibration()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Editor editor;
    // Checked before isNull. A null QString never equals "None", so the "JPEG as taken" row falls
    // through to doing nothing.
    if (typed == QLatin1String("None")) {
        auto *calibrate
            = editor.window->findChild<QToolButton *>(QStringLiteral("calibrationButton"));
        menuEntry(calibrate->menu(), QStringLiteral("Reset Picture Magnification"))->trigger();
    } else if (!typed.isNull()) {
        magEditOf(editor.window)->setText(typed);
    }
    // The text for 50 pixels is taken before saving, so the reopened file must give the same text
    // through the calibration it carries.
    const QString before = measuredText(editor.window, 50);
    QTemporaryDir out;
    auto answer = answerSave(out.filePath(name));
    editor.trigger(QStringLiteral("Save"));
    QVERIFY(answer->answered);

    // The saved picture measures as the editor did.
    ListFixture saved;
    saved.entries.append(new PhotoListEntry(out.filePath(name)));
    PreviewWindow *again = saved.open(0);
    QCOMPARE(magEditOf(again)->text(), shown);
    QCOMPARE(measuredText(again, 50), before);
}

void TestEditorExport::saveNeverOverwritesThePictureShown_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("its own name") << false;
    QTest::newRow("a link to it") << true;
}

void TestEditorExport::saveNeverOverwritesThePictureShown()
{
    QFETCH(bool, throughLink);
    Editor editor;
    const QByteArray before = readFile(editor.first);
    QString name = editor.first;
    if (throughLink) {
        name = editor.list.dir.filePath(QStringLiteral("link.jpg"));
        // QFile::link makes a symbolic link on Unix and fails if the name already exists.
        QVERIFY(QFile::link(editor.first, name));
    }
    // Yes to the question whether to replace it, then OK to what the editor says.
    MessageBoxAnswerer boxes(QMessageBox::Yes);
    auto answer = answerSave(name);
    editor.trigger(QStringLiteral("Save"));
    QVERIFY(answer->answered);
    // QTRY waits, because the editor's message can come after the save action has returned.
    QTRY_VERIFY(!boxes.texts.isEmpty());
    QVERIFY2(boxes.texts.last().contains(QLatin1String("is the picture shown")),
             qPrintable(boxes.texts.join(QLatin1Char('|'))));
    QCOMPARE(readFile(editor.first), before);
}

void TestEditorExport::failedSaveIsReported_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QString>("reason"); // part of the message
    QTest::newRow("no picture suffix") << "a.txt" << false << "suffix";
    // The disk-full rows run with a FileSizeLimit in force, and the message must contain
    // FileSizeLimit::reason().
    QTest::newRow("disk full") << "a.bmp" << true << FileSizeLimit::reason();
    QTest::newRow("disk full, jpeg") << "a.jpg" << true << FileSizeLimit::reason();
}

void TestEditorExport::failedSaveIsReported()
{
    QFETCH(QString, name);
    QFETCH(bool, fullDisk);
    QFETCH(QString, reason);
    Editor editor;
    QTemporaryDir out;
    MessageBoxAnswerer boxes;
    auto answer = answerSave(out.filePath(name));
    {
        std::unique_ptr<FileSizeLimit> limit;
        if (fullDisk)
            limit = std::make_unique<FileSizeLimit>(256);
        editor.trigger(QStringLiteral("Save"));
    }
    QVERIFY(answer->answered);
    // Exactly one box, which names both the file and the reason, and no partial file is left in
    // the folder.
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains(name), qPrintable(boxes.texts.first()));
    QVERIFY2(boxes.texts.first().contains(reason), qPrintable(boxes.texts.first()));
    QVERIFY(filesIn(out.path()).isEmpty());
}

void TestEditorExport::saveFromTheClosePrompt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("closes");
    QTest::newRow("saved") << "a.png" << true;
    // The annotations would be lost: the window stays.
    QTest::newRow("save failed") << "a.txt" << false;
    // As before the save was offered: no name, no save, and the window closes.
    QTest::newRow("dialog cancelled") << "" << true;
}

void TestEditorExport::saveFromTheClosePrompt()
{
    QFETCH(QString, name);
    QFETCH(bool, closes);
    Editor editor;
    QTemporaryDir out;
    // Closing can delete the window. The QPointer then becomes null instead of dangling, which
    // lets the window be used again afterwards.
    QPointer<PreviewWindow> window = editor.window;
    auto answer = answerSave(name.isEmpty() ? QString() : out.filePath(name));
    {
        // Save answers the close prompt, which opens the save dialog answered above.
        MessageBoxAnswerer boxes(QMessageBox::Save);
        QCOMPARE(closeWindow(window), closes);
        QVERIFY(answer->answered);
        // Only a.txt gives two boxes: the close prompt and the failure report.
        QCOMPARE(boxes.texts.size(), name == QLatin1String("a.txt") ? 2 : 1);
    }
    QCOMPARE(filesIn(out.path()),
             name == QLatin1String("a.png") ? QStringList({name}) : QStringList());
    if (!closes) {
        // The photo and its measurement are still in the scene.
        QCOMPARE(sceneOf(window)->items().size(), 2);
        // Discard drops the measurement, so the second close succeeds.
        MessageBoxAnswerer boxes(QMessageBox::Discard);
        QVERIFY(closeWindow(window));
    }
    editor.list.openWindows.clear();
}

void TestEditorExport::saveFromTheStepPrompt_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("saved") << "a.png";
    QTest::newRow("save failed") << "a.txt";
    QTest::newRow("dialog cancelled") << "";
}

void TestEditorExport::saveFromTheStepPrompt()
{
    QFETCH(QString, name);
    Editor editor;
    QTemporaryDir out;
    auto answer = answerSave(name.isEmpty() ? QString() : out.filePath(name));
    {
        MessageBoxAnswerer boxes(QMessageBox::Save);
        // invokeMethod calls the slot through its meta-object by name and returns false if there
        // is no such invokable, hence the QVERIFY.
        QVERIFY(QMetaObject::invokeMethod(editor.window, "nextPic"));
        QVERIFY(answer->answered);
        QCOMPARE(boxes.texts.size(), name == QLatin1String("a.txt") ? 2 : 1);
    }
    QCOMPARE(filesIn(out.path()),
             name == QLatin1String("a.png") ? QStringList({name}) : QStringList());
    // Whatever became of the save, the window stays on its picture with its measurement.
    QCOMPARE(editor.window->shownRow(), 0);
    QCOMPARE(sceneOf(editor.window)->items().size(), 2);
    QCOMPARE(sceneOf(editor.window)->undoStack()->count(), 1);
}

void TestEditorExport::clipboardGetsTheRender()
{
    Editor editor;
    // Zoom 30 per cent; the copy must still be at the picture's size.
    editor.window->findChild<QSlider *>(QStringLiteral("zoomSlider"))->setValue(30);
    QApplication::clipboard()->clear();
    editor.trigger(QStringLiteral("Copy to clipboard"));
    const QImage copied = QApplication::clipboard()->image();
    QCOMPARE(copied.size(), pictureSize);
    const QColor line = copied.pixelColor(pictureSize.width() - 1, 60);
    QVERIFY2(reddish(line), qPrintable(line.name()));
    // Away from the measurement, the photo as it is.
    QCOMPARE(copied.pixelColor(5, 110), QImage(editor.first).pixelColor(5, 110));

    // After Next the copy is the next picture's, at its size.
    MessageBoxAnswerer discard(QMessageBox::Discard);
    QVERIFY(QMetaObject::invokeMethod(editor.window, "nextPic"));
    editor.trigger(QStringLiteral("Copy to clipboard"));
    QCOMPARE(QApplication::clipboard()->image().size(), QSize(90, 70));
}

void TestEditorExport::fileReferenceFollowsPreviousAndNext()
{
    Editor editor;
    MessageBoxAnswerer discard(QMessageBox::Discard);
    const auto copiedUrls = [&editor] {
        // Cleared first, so a reference left from the last copy cannot pass. When the clipboard
        // has no mime data, the result is an empty list.
        QApplication::clipboard()->clear();
        editor.trigger(QStringLiteral("Copy file"));
        const QMimeData *data = QApplication::clipboard()->mimeData();
        return data ? data->urls() : QList<QUrl>();
    };
    QCOMPARE(copiedUrls(), QList<QUrl>({QUrl::fromLocalFile(editor.first)}));
    QVERIFY(QMetaObject::invokeMethod(editor.window, "nextPic"));
    QCOMPARE(copiedUrls(), QList<QUrl>({QUrl::fromLocalFile(editor.second)}));
    QVERIFY(QMetaObject::invokeMethod(editor.window, "priorPic"));
    QCOMPARE(copiedUrls(), QList<QUrl>({QUrl::fromLocalFile(editor.first)}));
}

QTEST_MAIN(TestEditorExport)
#include "tst_editorexport.moc"
