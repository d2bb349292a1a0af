/*
 * Tests of the window's remaining commands, each building a fresh window through the fixture and
 * driving it by triggering its actions, emitting its widgets' signals or invoking its slots by
 * name. Checks read back GlobelSettings, the status label, the shown frame, the magnification box
 * and the texts and titles that ModalCloser collected from modal boxes. Preview size rows use a
 * StandInCamera whose takesAskedSize decides whether a requested size is taken. The magnification
 * tests trace the box between "None", a two-decimal number and refusal messages, and the language
 * test copies translation files into the scratch folder before the window reads them.
 */
#include "windowtestsupport.h"

#include "framelabel.h"
#include "globelsettings.h"
#include "maglineedit.h"
#include "mainwindow.h"
#include "photoview.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

using namespace WindowTest;

// The window's other commands: preview size, magnification box, crossing, full screen,
// the About box, the folder choosers, the manual and the languages.
class TestWindowCommands : public WindowFixture
{
    Q_OBJECT

private slots:
    void previewSize_data();
    void previewSize();
    void magnificationBoxClick_data();
    void magnificationBoxClick();
    void magnificationBoxLeft_data();
    void magnificationBoxLeft();
    void magnificationAtTheLimit();
    void magnificationFromTheSettings();
    void crossing();
    void fullScreenRoundTrip();
    void aboutBox();
    void folderChoosers();
    void manualBesideTheProgram();
    void languages_data();
    void languages();
};

void TestWindowCommands::previewSize_data()
{
    // Whether the camera takes the asked size, the action chosen, the size in use afterwards and
    // the entry left checked.
    QTest::addColumn<bool>("takesAskedSize");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QSize>("taken");
    QTest::addColumn<QString>("checkedEntry");
    QTest::newRow("takes 320x240") << true << "action320_240" << QSize(320, 240) << "action320_240";
    QTest::newRow("takes 720x480") << true << "action720_480" << QSize(720, 480) << "action720_480";
    // The camera refuses 640x480, so 320x240 stays in use and its entry stays checked.
    QTest::newRow("keeps 320x240")
        << false << "action640_480" << QSize(320, 240) << "action320_240";
}

void TestWindowCommands::previewSize()
{
    QFETCH(bool, takesAskedSize);
    QFETCH(QString, chosen);
    QFETCH(QSize, taken);
    QFETCH(QString, checkedEntry);
    StandInCamera camera;
    // Set before building, so the window sees this behaviour from its first frame.
    camera.takesAskedSize = takesAskedSize;
    buildWindow({camera});
    waitForFrames();

    bool reported = false;
    {
        MessageLog log;
        action(window.get(), qPrintable(chosen))->trigger();
        // The log is scoped to the trigger; the size message is expected exactly once, and only
        // when the camera keeps its own size.
        reported = log.messages().filter(QStringLiteral("new width&height = ")).size() == 1;
    }

    // A 720x480 size reads "720*480" on the status label.
    const QString sizeText = QStringLiteral("%1*%2").arg(taken.width()).arg(taken.height());
    QCOMPARE(reported, !takesAskedSize);
    QCOMPARE(GlobelSettings::instance()->videoSize, taken);
    QCOMPARE(statusLabel(window.get())->text(), sizeText);
    QVERIFY(action(window.get(), qPrintable(checkedEntry))->isChecked());
    // Retried, since frames of the new size arrive some time after the trigger.
    QTRY_COMPARE_WITH_TIMEOUT(shownFrame(window.get()).size(), taken, 5000);
}

void TestWindowCommands::magnificationBoxClick_data()
{
    // Stored magnification, box text before the click, number of boxes shown and box text after.
    QTest::addColumn<float>("stored");
    QTest::addColumn<QString>("boxBefore");
    QTest::addColumn<int>("boxesShown");
    QTest::addColumn<QString>("boxAfter");
    QTest::newRow("stored 3") << 3.0f << "None" << 1 << "3.00";
    // With nothing stored a second box follows the first and the box is emptied.
    QTest::newRow("nothing stored") << 0.0f << "None" << 2 << "";
    // A number already in the box shows no box and is left as it is.
    QTest::newRow("number in the box") << 3.0f << "2.50" << 0 << "2.50";
}

void TestWindowCommands::magnificationBoxClick()
{
    QFETCH(float, stored);
    QFETCH(QString, boxBefore);
    QFETCH(int, boxesShown);
    QFETCH(QString, boxAfter);
    // Set before building so the window starts with this stored value.
    GlobelSettings::instance()->systemMagnification = stored;
    buildWindow({});
    magBox()->setText(boxBefore);

    ModalCloser closer;
    QTest::mouseClick(magBox(), Qt::LeftButton);
    QCOMPARE(closer.texts.size(), boxesShown);
    for (const QString &title : closer.titles)
        QCOMPARE(title, QStringLiteral("Magnification"));
    if (boxesShown > 0)
        QCOMPARE(closer.texts.first(),
                 QStringLiteral("To do measurement, please execute\ncalibration firstly, or "
                                "confirm\nthat the current display magnification is suitable\n"
                                "for pictures to be taken!"));
    if (boxesShown > 1)
        QCOMPARE(closer.texts.at(1), QStringLiteral("No history magnification detected,\nplease "
                                                    "execute calibration firstly!"));
    QCOMPARE(magBox()->text(), boxAfter);
    // A click never changes the stored magnification.
    QCOMPARE(GlobelSettings::instance()->systemMagnification, stored);
}

void TestWindowCommands::magnificationBoxLeft_data()
{
    // The stored value starts at 2, so 2 after the leave means the typed text was refused.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("boxAfter");
    QTest::addColumn<float>("storedAfter");
    QTest::newRow("12.5") << "12.5"
                          << "12.50" << 12.5f;
    // One is accepted while 0.5 is refused, so the lower bound lies between them.
    QTest::newRow("1") << "1"
                       << "1.00" << 1.0f;
    QTest::newRow("abc") << "abc"
                         << "None" << 2.0f;
    QTest::newRow("0.5") << "0.5"
                         << "None" << 2.0f;
    QTest::newRow("inf") << "inf"
                         << "None" << 2.0f;
    // Accepted values are shown with two decimals: "600" becomes "600.00".
    QTest::newRow("600") << "600"
                         << "600.00" << 600.0f;
    // More than a photo's resolution can hold: refused with a message.
    QTest::newRow("1000") << "1000"
                          << "None" << 2.0f;
    QTest::newRow("10000") << "10000"
                           << "None" << 2.0f;
    // An empty box stays empty and leaves the stored value alone.
    QTest::newRow("empty") << ""
                           << "" << 2.0f;
    QTest::newRow("None") << "None"
                          << "None" << 2.0f;
}

void TestWindowCommands::magnificationBoxLeft()
{
    QFETCH(QString, typed);
    QFETCH(QString, boxAfter);
    QFETCH(float, storedAfter);
    GlobelSettings::instance()->systemMagnification = 2.0f;
    buildWindow({});
    // Counts MagnificationChanged; it must fire once only when the stored value changes.
    QSignalSpy changed(GlobelSettings::instance(), &GlobelSettings::MagnificationChanged);
    magBox()->setText(typed);
    ModalCloser closer;
    // The box's focussed(false) stands for leaving it, which checks the typed text.
    emit magBox()->focussed(false);
    QCOMPARE(magBox()->text(), boxAfter);
    QCOMPARE(GlobelSettings::instance()->systemMagnification, storedAfter);
    QCOMPARE(changed.count(), storedAfter != 2.0f ? 1 : 0);
    // Only these two rows show a box; other refusals are silent.
    const bool tooHigh = typed == QLatin1String("1000") || typed == QLatin1String("10000");
    QCOMPARE(closer.texts.size(), tooHigh ? 1 : 0);
    if (tooHigh)
        QVERIFY(closer.texts.first().contains(QLatin1String("more than a photo can hold")));
}

void TestWindowCommands::magnificationAtTheLimit()
{
    buildWindow();
    waitForFrames();
    ModalCloser closer;
    // Far above any limit, so the refusal names the highest value allowed, captured from the end
    // of its text as two decimals.
    magBox()->setText(QStringLiteral("1e9"));
    emit magBox()->focussed(false);
    QCOMPARE(closer.texts.size(), 1);
    const QString offered = QRegularExpression(QStringLiteral("the highest is (\\d+\\.\\d\\d)\\.$"))
                                .match(closer.texts.at(0))
                                .captured(1);
    QVERIFY2(!offered.isEmpty(), qPrintable(closer.texts.at(0)));

    // The highest value offered is taken, and its photo keeps it.
    magBox()->setText(offered);
    emit magBox()->focussed(false);
    // Still one text: the highest value is taken without a further box.
    QCOMPARE(closer.texts.size(), 1);
    QCOMPARE(GlobelSettings::instance()->systemMagnification, offered.toFloat());
    QCOMPARE(magBox()->text(), offered);
    const QImage live = shownFrame(window.get());
    action(window.get(), "actionPhoto")->trigger();
    PhotoView *photos = list("PhotolistView");
    QTRY_COMPARE_WITH_TIMEOUT(photos->entries.size(), 1, 10000);
    QCOMPARE(closer.texts.size(), 1);
    const QImage photo(photos->entries.first()->filePath());
    // Expected horizontal resolution of the photo: the live frame's dots per meter times the
    // magnification, e.g. 3780 × 2.00 gives 7560; a difference up to 100 is allowed.
    const double written = live.dotsPerMeterX() * double(offered.toFloat());
    QVERIFY2(
        qAbs(photo.dotsPerMeterX() - written) <= 100,
        qPrintable(
            QStringLiteral("%1 read back, %2 written").arg(photo.dotsPerMeterX()).arg(written)));

    // A hundredth more is refused.
    magBox()->setText(QString::number(offered.toDouble() + 0.01, 'f', 2));
    // One hundredth above the offered value, formatted to two decimals: refused with a second box,
    // the box reset to "None" and the stored value kept.
    emit magBox()->focussed(false);
    QCOMPARE(closer.texts.size(), 2);
    QVERIFY(closer.texts.at(1).endsWith(QStringLiteral("the highest is %1.").arg(offered)));
    QCOMPARE(magBox()->text(), QStringLiteral("None"));
    QCOMPARE(GlobelSettings::instance()->systemMagnification, offered.toFloat());
}

void TestWindowCommands::magnificationFromTheSettings()
{
    GlobelSettings::instance()->systemMagnification = 3.0f;
    buildWindow({});
    // A value stored before the window is built does not fill the box.
    QCOMPARE(magBox()->text(), QStringLiteral("None"));
    // Setting through setSystemMagnification updates the box; 0.5, below the accepted range, shows
    // "None".
    GlobelSettings::instance()->setSystemMagnification(4.0f);
    QCOMPARE(magBox()->text(), QStringLiteral("4.00"));
    GlobelSettings::instance()->setSystemMagnification(0.5f);
    QCOMPARE(magBox()->text(), QStringLiteral("None"));
}

void TestWindowCommands::crossing()
{
    GlobelSettings::instance()->showCrossing = false;
    buildWindow({});
    auto *view = child<FrameLabel>(window.get(), "frameLabel");
    // Crossing off and crossing on behave as a pair: triggering one unchecks the other and updates
    // both the label and the settings.
    QVERIFY(action(window.get(), "actionOff_2")->isChecked());
    QVERIFY(!action(window.get(), "actionDisplay_crossing")->isChecked());
    QVERIFY(!view->showCrossing);

    action(window.get(), "actionDisplay_crossing")->trigger();
    QVERIFY(view->showCrossing);
    QVERIFY(GlobelSettings::instance()->showCrossing);
    QVERIFY(!action(window.get(), "actionOff_2")->isChecked());
    action(window.get(), "actionOff_2")->trigger();
    QVERIFY(!view->showCrossing);
    QVERIFY(!GlobelSettings::instance()->showCrossing);
}

void TestWindowCommands::fullScreenRoundTrip()
{
    buildWindow();
    waitForFrames();
    auto *view = child<FrameLabel>(window.get(), "frameLabel");
    auto *row = child<QHBoxLayout>(window.get(), "horizontalLayout");
    QAction *fullScreen = action(window.get(), "actionFullscreen_mode");

    // Escape in the window does nothing.
    emit view->onExitFullScreen();
    QVERIFY(!fullScreen->isChecked());

    // A double click takes the label out of the window into its own full-screen top level.
    emit view->onMouseDoubleClickE();
    QVERIFY(fullScreen->isChecked());
    QVERIFY(!view->parentWidget());
    QVERIFY(view->isFullScreen());

    emit view->onExitFullScreen();
    QVERIFY(!fullScreen->isChecked());
    // On return the label goes back to the central widget, first in the row before the tab widget,
    // with its minimum size and stretch restored.
    QCOMPARE(view->parentWidget(), child<QWidget>(window.get(), "centralWidget"));
    QCOMPARE(row->indexOf(view), 0);
    QCOMPARE(row->indexOf(child<QTabWidget>(window.get(), "tabWidget")), 1);
    QCOMPARE(view->minimumSize(), QSize(640, 480));
    QCOMPARE(view->sizePolicy().horizontalStretch(), 50);
    QTRY_VERIFY(view->isVisible());

    // Twice more by double clicks: in and out again.
    emit view->onMouseDoubleClickE();
    QVERIFY(!view->parentWidget());
    emit view->onMouseDoubleClickE();
    QVERIFY(view->parentWidget());
    QCOMPARE(row->indexOf(view), 0);

    // A window that goes while its live view is full screen takes the view along.
    const QPointer<FrameLabel> fullScreenView(view);
    emit view->onMouseDoubleClickE();
    QVERIFY(!view->parentWidget());
    window.reset();
    QVERIFY(fullScreenView.isNull());
}

void TestWindowCommands::aboutBox()
{
    buildWindow({});
    ModalCloser closer;
    action(window.get(), "actionAbout_us")->trigger();
    QCOMPARE(closer.titles, QStringList(QStringLiteral("About us...")));
    QCOMPARE(closer.texts, QStringList(QStringLiteral("Halvenor\nVersion 2.1\n")));
}

void TestWindowCommands::folderChoosers()
{
    buildWindow({});
    GlobelSettings *settings = GlobelSettings::instance();
    const QString before = settings->photoDirectory;
    {
        // The closer dismisses the folder dialog, so the photo folder stays as it was.
        ModalCloser cancelling;
        action(window.get(), "actionPhotos_Directory")->trigger();
    }
    QCOMPARE(settings->photoDirectory, before);

    const QString chosen = scratch->filePath(QStringLiteral("chosen"));
    QVERIFY(QDir().mkpath(chosen));
    // Fires inside the dialog's modal loop that the trigger starts; 100 ms lets the dialog open
    // before it is given a folder and accepted.
    QTimer::singleShot(100, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Video"));
        dialog->setDirectory(chosen);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    action(window.get(), "actionVideos_Directory")->trigger();
    // Canonical paths make the two spellings of the same folder compare equal.
    QCOMPARE(QDir(settings->videoDirectory).canonicalPath(), QDir(chosen).canonicalPath());
}

// Stands for the desktop's handler of the manual's file.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Every URL handed to the handler, in order.
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};

void TestWindowCommands::manualBesideTheProgram()
{
    buildWindow({});
    UrlCatcher catcher;
    // Routes file: URLs to the catcher's open slot instead of the desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    // The Manual entry is hidden, so its slot is invoked by name.
    QVERIFY(!action(window.get(), "actionManual")->isVisible());
    QVERIFY(QMetaObject::invokeMethod(window.get(), "doManual"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // The manual is expected as Manual.pdf next to the program.
    QCOMPARE(catcher.opened, QList<QUrl>({QUrl::fromLocalFile(QCoreApplication::applicationDirPath()
                                                              + QStringLiteral("/Manual.pdf"))}));
}

void TestWindowCommands::languages_data()
{
    // Stored language, the entry left checked, the language stored afterwards and the File menu's
    // title.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("checkedAction");
    QTest::addColumn<QString>("storedAfter");
    QTest::addColumn<QString>("fileMenuTitle");
    QTest::newRow("French") << "fr_FR"
                            << "actionFrench"
                            << "fr_FR"
                            << "Fichier";
    // Letter case is ignored: "FR_fr" picks the French file and is stored as "fr_FR".
    QTest::newRow("other letter case") << "FR_fr"
                                       << "actionFrench"
                                       << "fr_FR"
                                       << "Fichier";
    // A language without a file falls back to English and the stored language becomes "None".
    QTest::newRow("no file") << "de_DE"
                             << "actionEnglish"
                             << "None"
                             << "File";
}

void TestWindowCommands::languages()
{
    QFETCH(QString, stored);
    QFETCH(QString, checkedAction);
    QFETCH(QString, storedAfter);
    QFETCH(QString, fileMenuTitle);
    // Translation files are read by bare name from the working folder.
    for (const QString &file : {QStringLiteral("fr_FR.qm"), QStringLiteral("fr_FR.qm.sha256")})
        QVERIFY(QFile::copy(QStringLiteral(TRANSLATIONS_DIR "/") + file, scratch->filePath(file)));
    GlobelSettings::instance()->language = stored;

    // Handed to initLanguages and removed at the end so later tests are not translated.
    QTranslator translator;
    buildWindow({});
    window->initLanguages(&translator);

    QVERIFY(action(window.get(), qPrintable(checkedAction))->isChecked());
    QCOMPARE(GlobelSettings::instance()->language, storedAfter);
    QCOMPARE(child<QMenu>(window.get(), "menuFile")->title(), fileMenuTitle);
    QCOMPARE(window->windowTitle(), QStringLiteral("Halvenor"));
    QStringList offered;
    // Only visible, enabled entries count as offered languages.
    for (QAction *entry : child<QMenu>(window.get(), "menuLanguage")->actions()) {
        if (entry->isVisible() && entry->isEnabled())
            offered << entry->text();
    }
    QCOMPARE(offered, QStringList({"English", "French"}));

    if (storedAfter == QStringLiteral("fr_FR")) {
        QCOMPARE(magBox()->text(), QStringLiteral("Aucun"));
        QCOMPARE(magnificationLabel(window.get()), QStringLiteral("Grossissement: "));
        QCOMPARE(listMenuTexts(window.get(), "PhotolistView"),
                 QStringList({"Ouvrir", "Save as", "Copy", "Delete", "Tout supprimer"}));
        QCOMPARE(listMenuTexts(window.get(), "VideolistView"),
                 listMenuTexts(window.get(), "PhotolistView"));
        // English has no file: the texts go back to the source texts.
        action(window.get(), "actionEnglish")->trigger();
        // English has no file but is still stored as "en_US".
        QCOMPARE(GlobelSettings::instance()->language, QStringLiteral("en_US"));
        QCOMPARE(child<QMenu>(window.get(), "menuFile")->title(), QStringLiteral("File"));
        QCOMPARE(magBox()->text(), QStringLiteral("None"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Halvenor"));
        QCOMPARE(listMenuTexts(window.get(), "VideolistView"),
                 QStringList({"Open", "Save as", "Copy", "Delete", "Delete All"}));
        action(window.get(), "actionFrench")->trigger();
        QCOMPARE(GlobelSettings::instance()->language, QStringLiteral("fr_FR"));
        QCOMPARE(magBox()->text(), QStringLiteral("Aucun"));
    }
    // Removing it here keeps the next test's window in the source texts.
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestWindowCommands)
#include "tst_windowcommands.moc"
