#include "windowtestsupport.h"

#include "framelabel.h"
#include "globelsettings.h"
#include "maglineedit.h"
#include "mainwindow.h"
#include "photoview.h"
#include "processingflags.h"
#include "processingthread.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <cerrno>
#include <iterator>
#include <memory>

using namespace WindowTest;

namespace {

// Counts the queued calls that reach a processing thread: the window's
// processing flags are the only ones it is sent.
class FlagDeliveryCounter : public QObject
{
public:
    // Number of queued meta-calls seen for any ProcessingThread since the filter was installed on
    // the application, which lets it see events for every object.
    int deliveries = 0;

protected:
    // Always returns false, so each event still reaches its target; the filter only counts.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Queued slot calls arrive as QEvent::MetaCall; the cast limits the count to processing
        // threads.
        if (event->type() == QEvent::MetaCall && qobject_cast<ProcessingThread *>(watched))
            ++deliveries;
        return false;
    }
};

// Counts strongly red pixels (red above 150, green and blue below 80) in the area, used to find
// the date/time stamp on a black frame. The loops stop at the image's right and bottom edges, so
// an area of 0,0,320,40 on a 320x240 frame checks 320 * 40 = 12800 pixels.
int reddishPixels(const QImage &image, const QRect &area)
{
    int count = 0;
    // Converted once, so pixelColor reads plain RGB whatever format the frame came in.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = area.top(); y <= area.bottom() && y < rgb.height(); ++y) {
        for (int x = area.left(); x <= area.right() && x < rgb.width(); ++x) {
            const QColor colour = rgb.pixelColor(x, y);
            if (colour.red() > 150 && colour.green() < 80 && colour.blue() < 80)
                ++count;
        }
    }
    return count;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void actionsOfTheForm_data();
    void actionsOfTheForm();
    void menusToolBarAndTexts();
    void noticeWithoutCamera();
    void connectsWithinOneRetry();
    void showsTheCamerasRealSize_data();
    void showsTheCamerasRealSize();
    void dateTimeFlagsOnlyOnChange_data();
    void dateTimeFlagsOnlyOnChange();
    void cameraThatDoesNotOpen_data();
    void cameraThatDoesNotOpen();
    void teardownWithTheFocusInTheMagnificationBox();
    void teardownOrder();
    void plantedLibraryIsNotLoaded();

private:
    // Creates and shows a fresh window, replacing any earlier one; it does not wait for the window
    // to be exposed.
    MainWindow *buildWindow();
    // Waits up to ten seconds for the live view to show a frame; the QTRY macro fails the test on
    // timeout and returns from this void helper.
    void waitForFrames();

    // Holds the settings and devices.json for one test; replaced in init and dropped in cleanup.
    std::unique_ptr<QTemporaryDir> scratch;
    // Reset first in cleanup, so the window goes before its scratch folder.
    std::unique_ptr<MainWindow> window;
};

void TestMainWindow::initTestCase()
{
    setTestProgramName();
    // Registered by name so ProcessingFlags can travel through queued calls and be read back from
    // a QSignalSpy with value<ProcessingFlags>().
    qRegisterMetaType<ProcessingFlags>("ProcessingFlags");
}

void TestMainWindow::init()
{
    scratch = settingsScratch();
    QVERIFY(scratch);
    // An empty camera list: the window finds no camera unless a test writes another table.
    StandInCamera::use(scratch->filePath(QStringLiteral("devices.json")), {});
}

void TestMainWindow::cleanup()
{
    window.reset();
    // Some tests move the working folder; putting it back keeps later tests' relative paths as
    // they expect.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    scratch.reset();
}

MainWindow *TestMainWindow::buildWindow()
{
    window = std::make_unique<MainWindow>();
    window->show();
    return window.get();
}

void TestMainWindow::waitForFrames()
{
    QTRY_VERIFY_WITH_TIMEOUT(showsFrame(window.get()), 10000);
}

// One row per action of the form, tagged with the action's object name.
void TestMainWindow::actionsOfTheForm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("icon");

    // Expected state per action; the static_assert below keeps the row count at 35.
    const struct
    {
        const char *name;
        const char *text;
        bool checkable, checked, enabled, visible;
        const char *icon;
    } rows[] = {
        {"actionPhotos_Directory", "Photos Directory", false, false, true, true, ""},
        {"actionVideos_Directory", "Videos Directory", false, false, true, true, ""},
        {"actionExit", "Exit", false, false, true, true, ""},
        {"actionAbout_us", "About us...", false, false, true, true, ""},
        {"actionPhoto", "Photo", false, false, false, true, "photo.dll"},
        {"actionVideo", "Video", true, false, false, true, "video.dll"},
        {"actionRotate", "Rotate", false, false, true, true, ""},
        {"actionFullscreen_mode", "Fullscreen mode", true, false, true, true, "full.dll"},
        {"action320_240", "320*240 (QVGA)", true, false, true, true, ""},
        {"action352_288", "352*288", true, false, true, false, ""},
        {"action640_480", "640*480 (VGA)", true, true, true, true, ""},
        {"action1024_768", "1024*768", true, false, true, false, ""},
        {"action1280_960", "1280*960", true, false, true, false, ""},
        {"action1280_1024", "1280*1024 (1.3M)", true, false, true, false, ""},
        {"action1600_1200", "1600*1200 (2M)", true, false, true, false, ""},
        {"action1600_1280", "1600*1280", true, false, true, false, ""},
        {"action2048_1536", "2048*1536 (3M)", true, false, true, false, ""},
        {"action2592_1944", "2592*1944 (5M)", true, false, true, false, ""},
        {"actionON", "On", true, false, true, true, ""},
        {"actionOff", "Off", true, true, true, true, ""},
        {"actionEnglish", "English", true, true, true, true, ""},
        {"actionDutch", "Dutch", false, false, true, true, ""},
        {"actionFrench", "French", false, false, true, true, ""},
        {"actionJpanese", "Japanese", false, false, true, true, ""},
        {"actionKorean", "Korean", false, false, true, true, ""},
        {"actionRussian", "Russian", false, false, true, true, ""},
        {"actionDeutsch", "Deutsch", false, false, true, true, ""},
        {"actionPolski", "Polski", true, false, false, true, ""},
        {"actionTimer", "Timer", false, false, false, true, "time.dll"},
        {"actionDisplay_crossing", "On", true, true, true, true, ""},
        {"actionOff_2", "Off", true, false, true, true, ""},
        {"action720_480", "720*480 (D1)", true, false, true, true, ""},
        {"actionItalian", "Italian", true, false, false, true, ""},
        {"actionPortugese", "Portugese", true, false, false, true, ""},
        {"actionManual", "Manual", false, false, true, false, ""},
    };
    // Every action of the form; the language entries as the form leaves them,
    // before their translation files are probed.
    static_assert(std::size(rows) == 35);
    // The object name doubles as the data tag, so a failure names the action.
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.name << row.text << row.checkable << row.checked
                                << row.enabled << row.visible << row.icon;
}

void TestMainWindow::actionsOfTheForm()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, checkable);
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    QFETCH(QString, icon);

    // Icons are read by bare name from the program's folder.
    QDir::setCurrent(qEnvironmentVariable("CAMDESK_BIN_DIR"));
    buildWindow();
    // Looked up by object name; a null result fails at the next check.
    QAction *found = action(window.get(), qPrintable(name));
    QVERIFY(found);
    QCOMPARE(found->text(), text);
    QCOMPARE(found->isCheckable(), checkable);
    QCOMPARE(found->isChecked(), checked);
    // Qt reports a hidden action as disabled.
    QCOMPARE(found->isEnabled(), enabled && visible);
    // Visibility is compared on its own, since enabled was already folded with it above.
    QCOMPARE(found->isVisible(), visible);
    // None of the form's actions carry a shortcut.
    QVERIFY(found->shortcut().isEmpty());
    // A named icon is required only when its file exists in the working folder; an empty name
    // requires no icon at all, and a named icon whose file is absent is not checked.
    if (!icon.isEmpty() && QFile::exists(icon))
        QVERIFY(!found->icon().isNull());
    if (icon.isEmpty())
        QVERIFY(found->icon().isNull());
}

void TestMainWindow::menusToolBarAndTexts()
{
    buildWindow();
    QCOMPARE(window->windowTitle(), QStringLiteral("Halvenor"));
    // Never smaller than the form's size; larger where the live view and the bars need more.
    QVERIFY(window->minimumSize().width() >= 844);
    QVERIFY(window->minimumSize().height() >= 577);

    // Collects a menu's entries in order, separators as "-", and skips hidden entries, so the
    // preview-size menu lists three texts while the count below sees all seven actions.
    const auto visibleTexts = [this](const char *menuName) {
        QStringList texts;
        for (QAction *entry : child<QMenu>(window.get(), menuName)->actions()) {
            if (entry->isSeparator())
                texts << QStringLiteral("-");
            else if (entry->isVisible())
                texts << entry->text();
        }
        return texts;
    };
    QStringList titles;
    for (QAction *entry : window->menuBar()->actions())
        titles << entry->text();
    QCOMPARE(titles, QStringList({"File", "Options", "Capture", "Help"}));
    QCOMPARE(visibleTexts("menuFile"),
             QStringList({"Photos Directory", "Videos Directory", "Exit"}));
    QCOMPARE(visibleTexts("menuOptions"), QStringList({"Preview Size", "Date/Time", "Language",
                                                       "Crossing", "-", "Fullscreen mode"}));
    QCOMPARE(visibleTexts("menuPreview_Size"),
             QStringList({"320*240 (QVGA)", "640*480 (VGA)", "720*480 (D1)"}));
    QCOMPARE(child<QMenu>(window.get(), "menuPreview_Size")->actions().size(), 7);
    QCOMPARE(visibleTexts("menuDate_Time_2"), QStringList({"On", "Off"}));
    QCOMPARE(visibleTexts("menuCrossing"), QStringList({"On", "Off"}));
    QCOMPARE(visibleTexts("menuCapture"), QStringList({"Photo", "Video"}));
    QCOMPARE(visibleTexts("menuHelp"), QStringList({"About us..."}));

    // Every language entry, hidden or not, with its status tip, which holds the locale code.
    QStringList languages;
    for (QAction *entry : child<QMenu>(window.get(), "menuLanguage")->actions())
        languages << entry->text() + QLatin1Char('=') + entry->statusTip();
    QCOMPARE(languages,
             QStringList({"English=en_US", "Dutch=nl_NL", "French=fr_FR", "Russian=ru_RU",
                          "Deutsch=de_DE", "Polski=pl_PL", "Italian=it_IT", "Portugese=pt_PT",
                          "Japanese=ja_JP", "Korean=ko_KR"}));

    auto *toolBar = child<QToolBar>(window.get(), "mainToolBar");
    QStringList entries;
    // Classifies each toolbar entry: a separator, a label by its text, the magnification box by
    // its text, any other non-button widget as a spacer, and otherwise the action's own text.
    // Labels and the box are tested before the generic widget case, or they would count as
    // spacers.
    for (QAction *entry : toolBar->actions()) {
        if (entry->isSeparator())
            entries << QStringLiteral("-");
        else if (QWidget *widget = toolBar->widgetForAction(entry); qobject_cast<QLabel *>(widget))
            entries << QStringLiteral("label:") + static_cast<QLabel *>(widget)->text();
        else if (auto *box = qobject_cast<MagLineEdit *>(widget))
            entries << QStringLiteral("box:") + box->text();
        else if (widget && !qobject_cast<QAbstractButton *>(widget))
            entries << QStringLiteral("spacer");
        else
            entries << entry->text();
    }
    QCOMPARE(entries, QStringList({"Photo", "-", "Video", "-", "Timer", "-", "Fullscreen mode", "-",
                                   "spacer", "label:Magnification: ", "box:None"}));
    QCOMPARE(toolBar->iconSize(), QSize(32, 32));
    QCOMPARE(toolBar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    auto *box = window->findChild<MagLineEdit *>();
    QCOMPARE(box->width(), 88);

    auto *tabs = child<QTabWidget>(window.get(), "tabWidget");
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Photo"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Video"));
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->maximumWidth(), 180);
    QVERIFY(child<PhotoView>(window.get(), "PhotolistView"));
    QVERIFY(child<PhotoView>(window.get(), "VideolistView"));
    // Geometry relative to its parent inside the tab.
    QCOMPARE(child<PhotoView>(window.get(), "PhotolistView")->geometry(), QRect(4, 4, 166, 444));
    QVERIFY(!child<QLabel>(window.get(), "PreviewLabel")->isVisible());

    auto *view = child<FrameLabel>(window.get(), "frameLabel");
    QCOMPARE(view->minimumSize(), QSize(640, 480));
    QVERIFY(view->hasScaledContents());
    QVERIFY(view->hasMouseTracking());
    QVERIFY(view->showCrossing);
}

void TestMainWindow::noticeWithoutCamera()
{
    buildWindow();
    auto *view = child<FrameLabel>(window.get(), "frameLabel");
    QLabel *notice = nullptr;
    // Only direct children of the view are searched; if several labels match, the last one is
    // kept.
    for (QLabel *label : view->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->text() == QStringLiteral("Please connect your Microscope to your computer!"))
            notice = label;
    }
    QVERIFY(notice);
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->size(), QSize(288, 112));
    // Centred in the view: at 640x480 that is ((640 - 288) / 2, (480 - 112) / 2) = (176, 184).
    QCOMPARE(notice->pos(), QPoint((view->width() - 288) / 2, (view->height() - 112) / 2));
    for (const char *name : {"actionPhoto", "actionVideo", "actionTimer"})
        QVERIFY2(!action(window.get(), name)->isEnabled(), name);

    // The search goes on: after a resize the next retry centres the notice again.
    window->resize(1100, 800);
    // Four seconds leave room for the next retry to move the notice after the resize.
    QTRY_COMPARE_WITH_TIMEOUT(notice->pos(),
                              QPoint((view->width() - 288) / 2, (view->height() - 112) / 2), 4000);
    QVERIFY(notice->isVisible());
    // Still no frame, since no camera is listed.
    QVERIFY(!showsFrame(window.get()));
}

void TestMainWindow::connectsWithinOneRetry()
{
    // Every search writes the name it found, "None" while there is no camera.
    MessageLog log;
    // Started before the window, so the elapsed time covers the first search and both retries.
    QElapsedTimer sinceStart;
    sinceStart.start();
    buildWindow();
    // Counts log lines that are exactly "None", one per search without a camera.
    const auto searches = [&log] { return log.messages().count(QStringLiteral("None")); };
    // The first search happens while the window is built, before any event loop runs.
    QCOMPARE(searches(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(searches(), 3, 8000);
    // Two retries cannot come sooner than the retry interval allows.
    QVERIFY(sinceStart.elapsed() >= 2800);
    // Photo capture stays off while no camera was found.
    QVERIFY(!action(window.get(), "actionPhoto")->isEnabled());

    // Rewrites the device table under the running window; the next retry reads it.
    StandInCamera::use(scratch->filePath(QStringLiteral("devices.json")), {StandInCamera()});
    QTRY_VERIFY_WITH_TIMEOUT(action(window.get(), "actionPhoto")->isEnabled(), 10000);
    // The first retry after the camera appeared found it.
    const QStringList lines = log.messages();
    // "None" stays at three, so no search failed after the camera was listed.
    QCOMPARE(lines.count(QStringLiteral("None")), 3);
    QCOMPARE(lines.count(QStringLiteral("USB 2861 DEVICE")), 1);
    // Every label carrying the notice text is either gone or hidden.
    for (QLabel *label : window->findChildren<QLabel *>()) {
        QVERIFY(label->text() != QStringLiteral("Please connect your Microscope to your computer!")
                || !label->isVisible());
    }
    waitForFrames();
    QCOMPARE(shownFrame(window.get()).size(), QSize(320, 240));
    // Once connected, no further search is made: none in more than a retry interval.
    QVERIFY2(staysFor([&] { return log.messages().count(QStringLiteral("USB 2861 DEVICE")) == 1; },
                      1700),
             qPrintable(log.messages().join(QLatin1Char('\n'))));
}

void TestMainWindow::showsTheCamerasRealSize_data()
{
    // A StandInCamera column needs the type to be known to Qt's meta-type system.
    QTest::addColumn<StandInCamera>("camera");
    QTest::addColumn<QString>("sizeText");
    QTest::addColumn<QString>("checkedEntry");

    StandInCamera fixedSmall;
    fixedSmall.size = QSize(320, 240);
    StandInCamera fixedLarge;
    fixedLarge.size = QSize(1280, 1024);
    StandInCamera takesAsked;
    takesAsked.takesAskedSize = true;
    // Fixed-size cameras keep their own size whatever is asked; the camera that takes the asked
    // size gets 640x480, the stored video size checked below.
    QTest::newRow("keeps 320x240") << fixedSmall << "320*240"
                                   << "action320_240";
    QTest::newRow("keeps 1280x1024") << fixedLarge << "1280*1024"
                                     << "action1280_1024";
    QTest::newRow("takes 640x480") << takesAsked << "640*480"
                                   << "action640_480";
}

void TestMainWindow::showsTheCamerasRealSize()
{
    QFETCH(StandInCamera, camera);
    QFETCH(QString, sizeText);
    QFETCH(QString, checkedEntry);

    StandInCamera::use(scratch->filePath(QStringLiteral("devices.json")), {camera});
    buildWindow();
    // The status label shows the size as width*height.
    QCOMPARE(statusLabel(window.get())->text(), sizeText);
    QVERIFY(action(window.get(), qPrintable(checkedEntry))->isChecked());
    // Exactly one preview-size entry may be checked, the one matching the camera's size.
    int checkedCount = 0;
    for (QAction *entry : child<QMenu>(window.get(), "menuPreview_Size")->actions())
        checkedCount += entry->isChecked() ? 1 : 0;
    QCOMPARE(checkedCount, 1);
    // Only choosing a size stores the size the camera took.
    QCOMPARE(GlobelSettings::instance()->videoSize, QSize(640, 480));

    waitForFrames();
    const QImage frame = shownFrame(window.get());
    QCOMPARE(QStringLiteral("%1*%2").arg(frame.width()).arg(frame.height()), sizeText);
    // Pixels at one eighth and seven eighths of the width differ, so the frame shows a pattern
    // rather than a flat fill.
    QVERIFY(frame.pixelColor(frame.width() / 8, frame.height() / 3)
            != frame.pixelColor(frame.width() * 7 / 8, frame.height() / 3));
}

void TestMainWindow::dateTimeFlagsOnlyOnChange_data()
{
    QTest::addColumn<bool>("stored");
    QTest::newRow("stored off") << false;
    QTest::newRow("stored on") << true;
}

void TestMainWindow::dateTimeFlagsOnlyOnChange()
{
    QFETCH(bool, stored);
    // Set before the window is built, so the window starts from this value.
    GlobelSettings::instance()->showDateTimeString = stored;
    StandInCamera camera;
    camera.takesAskedSize = true;
    // A black pattern, so the red stamp is the only reddish content in the frame.
    camera.pattern = QStringLiteral("black");
    StandInCamera::use(scratch->filePath(QStringLiteral("devices.json")), {camera});

    FlagDeliveryCounter counter;
    // Installed before the window exists, so a delivery made at start-up is counted too.
    qApp->installEventFilter(&counter);
    buildWindow();
    QCOMPARE(action(window.get(), "actionON")->isChecked(), stored);
    QCOMPARE(action(window.get(), "actionOff")->isChecked(), !stored);
    waitForFrames();
    // The strip at the top of the frame where the stamp is expected.
    const QRect stampArea(0, 0, 320, 40);
    if (stored)
        QTRY_VERIFY_WITH_TIMEOUT(reddishPixels(shownFrame(window.get()), stampArea) > 20, 5000);
    else
        QCOMPARE(reddishPixels(shownFrame(window.get()), stampArea), 0);
    // Flags are sent at start-up only when the stored switch is on: one delivery, otherwise none.
    QCOMPARE(counter.deliveries, stored ? 1 : 0);

    // Choosing the other entry sends the flags once more, with the new switch.
    QSignalSpy sent(window.get(), &MainWindow::newProcessingFlags);
    // The entry opposite to the stored state, which changes the switch.
    action(window.get(), stored ? "actionOff" : "actionON")->trigger();
    QCOMPARE(sent.count(), 1);
    // The first argument of the first emission carries the new switch.
    QCOMPARE(sent.at(0).at(0).value<ProcessingFlags>().dateTimeOn, !stored);
    QCOMPARE(GlobelSettings::instance()->showDateTimeString, !stored);
    // The start-up count plus one: two when stored on, one when stored off.
    QTRY_COMPARE_WITH_TIMEOUT(counter.deliveries, stored ? 2 : 1, 2000);
    if (stored)
        QTRY_COMPARE_WITH_TIMEOUT(reddishPixels(shownFrame(window.get()), stampArea), 0, 5000);
    else
        QTRY_VERIFY_WITH_TIMEOUT(reddishPixels(shownFrame(window.get()), stampArea) > 20, 5000);
    // The same entry again changes nothing and sends nothing.
    action(window.get(), stored ? "actionOff" : "actionON")->trigger();
    // Still one emission after choosing the already checked entry.
    QCOMPARE(sent.count(), 1);
    qApp->removeEventFilter(&counter);
}

void TestMainWindow::cameraThatDoesNotOpen_data()
{
    QTest::addColumn<QJsonObject>("device");
    QTest::addColumn<QString>("notice");
    QTest::newRow("nothing to open")
        << DeviceTable::microscope(QStringLiteral("none"))
        << QStringLiteral("The microscope was found but could not be opened.");
    // The system's reason, as for a node that another program holds.
    QTest::newRow("node that does not open")
        << DeviceTable::microscope(QStringLiteral("v4l2"),
                                   QStringLiteral("/nonexistent-camdesk/video7"))
        << QStringLiteral("The microscope was found but could not be opened: %1")
               .arg(qt_error_string(ENOENT));
}

void TestMainWindow::cameraThatDoesNotOpen()
{
    QFETCH(QJsonObject, device);
    QFETCH(QString, notice);
    const QString table = scratch->filePath(QStringLiteral("devices.json"));
    // Writes the table of that one device before the window's first search.
    QVERIFY(DeviceTable::use(table, {device}));
    buildWindow();
    // The texts of the visible labels directly under the live view.
    const auto shownNotice = [this] {
        QStringList texts;
        for (QLabel *label : child<QWidget>(window.get(), "frameLabel")
                                 ->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (label->isVisible())
                texts << label->text();
        }
        return texts;
    };
    // Exactly one visible notice, with the expected text.
    QCOMPARE(shownNotice(), QStringList(notice));
    for (const char *name : {"actionPhoto", "actionVideo", "actionTimer"})
        QVERIFY2(!action(window.get(), name)->isEnabled(), name);
    // No size is taken from a camera that is not open.
    action(window.get(), "action320_240")->trigger();
    // The stored video size stays 640x480 after choosing 320x240.
    QCOMPARE(GlobelSettings::instance()->videoSize, QSize(640, 480));

    // Tried again as a missing camera is: the picture comes once the camera opens.
    MessageLog log;
    // The log is opened only here, so two lines naming the device show at least two further
    // searches while it still does not open.
    QTRY_VERIFY_WITH_TIMEOUT(log.messages().count(QStringLiteral("USB 2861 DEVICE")) >= 2, 5000);
    QCOMPARE(shownNotice(), QStringList(notice));
    // The same table file now lists a working camera; the next retry opens it.
    StandInCamera::use(table, {StandInCamera()});
    QTRY_VERIFY_WITH_TIMEOUT(showsFrame(window.get()), 10000);
    for (const char *name : {"actionPhoto", "actionVideo", "actionTimer"})
        QVERIFY2(action(window.get(), name)->isEnabled(), name);
    // No notice stays visible once frames are shown.
    QCOMPARE(shownNotice(), QStringList());
}

void TestMainWindow::teardownWithTheFocusInTheMagnificationBox()
{
    buildWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    // The window must be active for the box to take the keyboard focus.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *box = window->findChild<MagLineEdit *>();
    box->setFocus();
    // Focus arrives through events, so it is waited for.
    QTRY_VERIFY(box->hasFocus());
    // Setting the text alone stores nothing; only leaving the box would.
    box->setText(QStringLiteral("5"));

    // Leaving the box would store 5; the window going runs nothing of its own any more.
    window.reset();
    // The test expects the stored magnification still to be 0 after the window is gone.
    QCOMPARE(GlobelSettings::instance()->systemMagnification, 0.0f);
}

void TestMainWindow::teardownOrder()
{
    StandInCamera::use(scratch->filePath(QStringLiteral("devices.json")), {StandInCamera()});
    buildWindow();
    waitForFrames();

    // Opened after frames are flowing, so it holds the teardown messages in order.
    MessageLog log;
    window.reset();
    const QStringList lines = log.messages();

    // Index of an exact line in the log, -1 when absent.
    const auto at = [&lines](const char *text) { return lines.indexOf(QString::fromLatin1(text)); };
    const int processingStopped = at("Processing thread successfully stopped.");
    const int captureStopping = at("About to stop capture thread...");
    const int captureStopped = at("Capture thread successfully stopped.");
    const int cameraReleased = at("Camera successfully disconnected.");
    QVERIFY2(at("About to stop processing thread...") >= 0, qPrintable(lines.join('\n')));
    QVERIFY2(processingStopped >= 0, qPrintable(lines.join('\n')));
    // Capture begins stopping only after processing has stopped, and the camera is released only
    // after capture has stopped.
    QVERIFY(captureStopping > processingStopped);
    QVERIFY(captureStopped > captureStopping);
    QVERIFY(cameraReleased > captureStopped);
    // No library beside this program, so there is nothing to close.
    QCOMPARE(at("Snapshot library unloaded."), -1);
}

void TestMainWindow::plantedLibraryIsNotLoaded()
{
    // A library of the right name in the working folder and on the search path.
    const QString planted = QStringLiteral(PLANTED_LIBRARY_DIR);
    // A library of that name must exist where the build placed it, or the test proves nothing.
    QVERIFY(QFile::exists(planted + QStringLiteral("/libsnapwatch.so")));
    // The working folder becomes the planted library's folder; cleanup restores it.
    QDir::setCurrent(planted);
    StandInCamera::use(scratch->filePath(QStringLiteral("devices.json")), {StandInCamera()});

    MessageLog log;
    buildWindow();
    waitForFrames();
    // Each frame shown polls the snapshot button.
    QVERIFY(waitForNewFrames(window.get(), 10, 10000));
    // On Linux this lists every file mapped into the process, so the name's absence shows the
    // library was never loaded.
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY(!maps.readAll().contains("libsnapwatch"));
    // The planted library reports a press at every poll: nothing may be taken.
    QVERIFY(QDir(GlobelSettings::instance()->photoDirectory).isEmpty());
    // Tearing down must not report unloading a library that was never loaded.
    window.reset();
    QCOMPARE(log.messages().indexOf(QStringLiteral("Snapshot library unloaded.")), -1);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
