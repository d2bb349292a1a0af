/*
 * Tests of the main window's close path, each building a window through the fixture and closing it
 * in a different situation. A recording started by the Video entry or by the timed-capture slot
 * must end up as one listed, readable file, and settings reach the persistent store only once a
 * close goes through. An editor with drawings can refuse the user's close but not an unattended
 * one. ModalCloser collects the texts of the boxes a close shows, MessageLog collects log output,
 * and RecordingNote keeps the recordings that the saved video list does not hold yet; the last
 * test seeds it to stand for a killed run.
 */
#include "windowtestsupport.h"

#include "diagramscene.h"
#include "globelsettings.h"
#include "mainwindow.h"
#include "photoview.h"
#include "previewwindow.h"
#include "recordingnote.h"
#include "testsupport.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QtTest>

using namespace WindowTest;

// Closing the window, by the user or unattended (a signal's): settings and lists saved,
// the recording ended, the other windows and editors closed; and what a killed run left.
class TestWindowClose : public WindowFixture
{
    Q_OBJECT

private slots:
    void closeSavesSettingsAndEndsTheRecording_data();
    void closeSavesSettingsAndEndsTheRecording();
    void closeClosesTheOtherWindows();
    void closeClosesTheEditors_data();
    void closeClosesTheEditors();
    void closeRefusedByAnEditorKeepsEverything();
    void unattendedClose_data();
    void unattendedClose();
    void recordingsCutOffAreListedAtTheStart();
};

// The two ways a recording starts; the close must end and list the recording either way.
void TestWindowClose::closeSavesSettingsAndEndsTheRecording_data()
{
    QTest::addColumn<bool>("byTimer");
    QTest::newRow("Video command") << false;
    QTest::newRow("timed capture") << true;
}

void TestWindowClose::closeSavesSettingsAndEndsTheRecording()
{
    QFETCH(bool, byTimer);
    buildWindow();
    waitForFrames();
    // Set away from its default so the stored value read at the end shows the close wrote it.
    GlobelSettings::instance()->showCrossing = false;
    // The timed capture starts its recordings through the slot itself, so
    // the Video entry stays unchecked.
    if (byTimer)
        QVERIFY(QMetaObject::invokeMethod(window.get(), "doCaptureVideo", Q_ARG(bool, true)));
    else
        action(window.get(), "actionVideo")->setChecked(true);
    // The recording must be open and fed with frames before the close, so the file read back later
    // holds real content.
    QVERIFY(waitForRecordingOpen(30000));
    QVERIFY(waitForNewFrames(window.get(), 10, 30000));
    window->close();
    // Checked as soon as close returns, with no wait on the event loop, so the close itself ends
    // and lists the recording.
    QCOMPARE(list("VideolistView")->entries.size(), 1);
    // The window is destroyed before the folder and the store are read, so the checks see what
    // remains once it is gone.
    window.reset();

    const QStringList videos = QDir(GlobelSettings::instance()->videoDirectory)
                                   .entryList({QStringLiteral("*.avi")}, QDir::Files);
    QCOMPARE(videos.size(), 1);
    // Read back through OpenCV's FFmpeg backend; more than five frames shows a finished, playable
    // file.
    QVERIFY(
        countFrames(GlobelSettings::instance()->videoDirectory + QLatin1Char('/') + videos.first(),
                    cv::CAP_FFMPEG)
        > 5);

    QSettings store(QStringLiteral("Tarquel Tech"), QStringLiteral("Settings"));
    // QVERIFY2 names the missing key in its failure message.
    for (const char *key : {"Directorys/Video", "Directorys/Photo", "SystemMagnification",
                            "ShowCrossing", "Language", "VideoSize", "ShowDateTimeString"})
        QVERIFY2(store.contains(QString::fromLatin1(key)), key);
    // The false set before the recording comes back from the store.
    QCOMPARE(store.value(QStringLiteral("ShowCrossing")).toBool(), false);
}

void TestWindowClose::closeClosesTheOtherWindows()
{
    // Built with an empty camera list, since no live picture is needed here.
    buildWindow({});
    // An unrelated top-level widget that the main window's close must hide too.
    QWidget other;
    other.show();
    QVERIFY(other.isVisible());
    window->close();
    QVERIFY(!window->isVisible());
    QVERIFY(!other.isVisible());
}

void TestWindowClose::closeClosesTheEditors_data()
{
    QTest::addColumn<bool>("annotated");
    QTest::newRow("plain") << false;
    QTest::newRow("annotated, answered Cancel") << true;
}

void TestWindowClose::closeClosesTheEditors()
{
    QFETCH(bool, annotated);
    buildWindow({});
    // QPointer turns null once the editor is deleted, which is how the checks below see it go.
    QPointer<PreviewWindow> editor = openListedPhoto();
    QVERIFY(editor);
    const QString path = editor->shownFile();
    auto *list = child<PhotoView>(window.get(), "PhotolistView");
    // Drawing a rectangle into the editor's scene modifies the image, so its close asks whether to
    // save.
    QGraphicsRectItem *note
        = annotated ? editor->findChild<DiagramScene *>()->addRect(2, 2, 20, 20) : nullptr;

    ModalCloser closer;
    window->close();
    // Cancel in the editor keeps the main window open.
    QCOMPARE(window->isVisible(), annotated);
    // Runs the posted deletions now, so an editor whose deletion was posted is gone before isNull
    // is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!annotated) {
        QVERIFY(editor.isNull());
        QVERIFY(closer.texts.isEmpty());
        // A closed editor must also leave the list's map of open windows.
        QVERIFY(list->openWindows.isEmpty());
        return;
    }
    // Cancel in the editor's question keeps it open, and in the list's map.
    QCOMPARE(closer.texts, QStringList({QStringLiteral("The Image has been modified.\n"
                                                       "Do you want to save the changes?")}));
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QCOMPARE(list->openWindows.value(path), editor.data());
    // Deleting the item takes it out of the scene, so the editor's own close asks nothing.
    delete note;
    editor->close();
    QTRY_VERIFY(editor.isNull());
    QVERIFY(list->openWindows.isEmpty());
}

void TestWindowClose::closeRefusedByAnEditorKeepsEverything()
{
    buildWindow();
    waitForFrames();
    GlobelSettings *settings = GlobelSettings::instance();
    QPointer<PreviewWindow> editor = openListedPhoto();
    QVERIFY(editor);
    const QString path = editor->shownFile();
    QGraphicsRectItem *note = editor->findChild<DiagramScene *>()->addRect(2, 2, 20, 20);
    const QSettings store(QStringLiteral("Tarquel Tech"), QStringLiteral("Settings"));
    const QString storedFolder = store.value(QStringLiteral("Directorys/Photo")).toString();
    // Precondition: only if the stored folder differs from the current one can the later compares
    // tell whether a close wrote the settings.
    QVERIFY(storedFolder != settings->photoDirectory);

    {
        // The closer lives only for the refused close; its one text is the editor's question.
        ModalCloser closer;
        window->close();
        QCOMPARE(closer.texts.size(), 1);
    }
    // Nothing saved, nothing released: the window and its live picture go on.
    QVERIFY(window->isVisible());
    QVERIFY(editor && editor->isVisible());
    // New frames still arrive, so the camera was not released by the refused close.
    QVERIFY(waitForNewFrames(window.get(), 5, 10000));
    QVERIFY(action(window.get(), "actionPhoto")->isEnabled());
    QCOMPARE(QSettings(QStringLiteral("Tarquel Tech"), QStringLiteral("Settings"))
                 .value(QStringLiteral("Directorys/Photo"))
                 .toString(),
             storedFolder);

    // Once the editor lets go: settings and lists saved, then the engine released.
    delete note;
    // Created before the second close so it catches the disconnect message.
    MessageLog log;
    window->close();
    QVERIFY(!window->isVisible());
    QTRY_VERIFY(editor.isNull());
    QCOMPARE(QSettings(QStringLiteral("Tarquel Tech"), QStringLiteral("Settings"))
                 .value(QStringLiteral("Directorys/Photo"))
                 .toString(),
             settings->photoDirectory);
    // The disconnect message shows the engine was released after the settings were written.
    QVERIFY(log.messages().contains(QStringLiteral("Camera successfully disconnected.")));
}

void TestWindowClose::unattendedClose_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("an editor with drawings") << "editor";
    QTest::newRow("the editor's question open in a close") << "question";
    QTest::newRow("a video list that cannot be saved") << "unsavable";
    QTest::newRow("a window that will not close") << "stubborn";
}

namespace {

class StubbornWindow : public QWidget
{
protected:
    // Ignores every close event; the unattended close must still finish with this widget open.
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

} // namespace

// A close that nobody is there to answer (a signal's): the same steps as the window's close,
// and no question waits.
void TestWindowClose::unattendedClose()
{
    QFETCH(QString, situation);
    buildWindow();
    waitForFrames();
    // Turns the crossing off, so a false ShowCrossing in the store later shows the settings were
    // saved.
    action(window.get(), "actionOff_2")->trigger();
    QPointer<PreviewWindow> editor = openListedPhoto();
    QVERIFY(editor);
    editor->findChild<DiagramScene *>()->addRect(2, 2, 20, 20);
    PhotoView *videos = list("VideolistView");
    if (situation == QLatin1String("unsavable"))
        QVERIFY(QDir().mkpath(videos->listFileName()));
    action(window.get(), "actionVideo")->setChecked(true);
    QVERIFY(waitForNewFrames(window.get(), 10, 30000));

    StubbornWindow stubborn;
    if (situation == QLatin1String("stubborn"))
        stubborn.show();

    MessageLog log;
    if (situation == QLatin1String("question")) {
        // Comes while the user's close asks about the drawings.
        QTimer::singleShot(0, window.get(), &MainWindow::closeUnattended);
        window->close();
    } else {
        window->closeUnattended();
    }
    QVERIFY(!window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Drawings not saved are lost, as with Discard; a question already open gets no answer.
    QVERIFY(!log.warnings().contains(
        QStringLiteral("The Image has been modified.\nDo you want to save the changes?")));
    QVERIFY(editor.isNull());
    QVERIFY(log.messages().contains(QStringLiteral("Camera successfully disconnected.")));
    QCOMPARE(QSettings(QStringLiteral("Tarquel Tech"), QStringLiteral("Settings"))
                 .value(QStringLiteral("ShowCrossing"))
                 .toBool(),
             false);
    QCOMPARE(videos->entries.size(), 1);
    const QString video = videos->entries.first()->filePath();
    QVERIFY(countFrames(video) > 0);
    // Noted until the saved list holds it.
    const QStringList noted = RecordingNote(RecordingNote::defaultFileName()).recordings();
    // When the list cannot be saved, the note keeps the recording and a warning names the list
    // file; otherwise the note is empty.
    if (situation == QLatin1String("unsavable")) {
        QCOMPARE(noted, QStringList(video));
        QVERIFY(log.warnings().join(QLatin1Char('\n')).contains(videos->listFileName()));
    } else {
        QCOMPARE(noted, QStringList());
    }
    window.reset();
    leaveQuittingState();
}

// What an earlier run left of its recordings when it was killed: the one with frames is listed
// with its still, the one without any goes, and nothing else in the folder is looked at.
void TestWindowClose::recordingsCutOffAreListedAtTheStart()
{
    const QString folder = GlobelSettings::instance()->videoDirectory;
    // Runs the WRITEKILLED helper to write a video of the given frame count, waits up to a minute,
    // then puts a JPEG still of the same base name beside it.
    const auto killedRecording = [&folder](const QString &base, int frames) {
        const QString video = folder + QLatin1Char('/') + base + QStringLiteral(".avi");
        QProcess writer;
        writer.start(QStringLiteral(WRITEKILLED), {video, QString::number(frames)});
        writer.waitForFinished(60000);
        writeFile(folder + QLatin1Char('/') + base + QStringLiteral(".jpg"),
                  jpegClaiming(QSize(320, 240)));
        return video;
    };
    // A noted recording with frames, a noted one with none, and an unnoted one with frames.
    const QString cutOff = killedRecording(QStringLiteral("250101120000000"), 30);
    const QString empty = killedRecording(QStringLiteral("250101120000001"), 0);
    const QString unnoted = killedRecording(QStringLiteral("250101120000002"), 30);
    // Precondition: the recording with frames is larger on disk than the empty one.
    QVERIFY(QFileInfo(cutOff).size() > QFileInfo(empty).size());
    RecordingNote note(RecordingNote::defaultFileName());
    QString error;
    // Only the first two are noted; the third must be left alone at start-up.
    QVERIFY(note.add(cutOff, &error));
    QVERIFY(note.add(empty, &error));

    // Built after the seeding, so its start-up finds the note and the files.
    buildWindow({});
    PhotoView *videos = list("VideolistView");
    QCOMPARE(videos->entries.size(), 1);
    QCOMPARE(videos->entries.first()->filePath(), cutOff);
    // The list entry's tooltip holds the recording's full path.
    QCOMPARE(videos->model()->index(0, 0).data(Qt::ToolTipRole).toString(), cutOff);
    QVERIFY(QFileInfo::exists(cutOff.left(cutOff.size() - 3) + QStringLiteral("jpg")));
    // The empty recording and its still are deleted.
    QVERIFY(!QFileInfo::exists(empty));
    QVERIFY(!QFileInfo::exists(empty.left(empty.size() - 3) + QStringLiteral("jpg")));
    QVERIFY(QFileInfo::exists(unnoted));
    // The note goes once the list on disk holds the recording.
    QCOMPARE(note.recordings(), QStringList(cutOff));
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(RecordingNote::defaultFileName()), 10000);
    // ListFileBytes::string gives the path in the form the list file stores it.
    QVERIFY(readFile(videos->listFileName()).contains(ListFileBytes::string(cutOff)));
}

QTEST_MAIN(TestWindowClose)
#include "tst_windowclose.moc"
