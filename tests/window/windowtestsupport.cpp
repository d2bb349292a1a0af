#include "windowtestsupport.h"

#include "framelabel.h"
#include "globelsettings.h"
#include "maglineedit.h"
#include "mainwindow.h"
#include "photoview.h"
#include "testprogramname.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

namespace WindowTest {

void resetSettings(const QString &root)
{
    // The list files too: each run starts with empty lists.
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
    GlobelSettings *settings = GlobelSettings::instance();
    settings->photoDirectory = root + QStringLiteral("/photos");
    settings->videoDirectory = root + QStringLiteral("/videos");
    QDir().mkpath(settings->photoDirectory);
    QDir().mkpath(settings->videoDirectory);
    settings->systemMagnification = 0.0f;
    settings->showCrossing = true;
    settings->language = QStringLiteral("en_US");
    settings->videoSize = QSize(640, 480);
    settings->showDateTimeString = false;
}

std::unique_ptr<QTemporaryDir> settingsScratch()
{
    auto scratch = std::make_unique<QTemporaryDir>();
    // When no temporary folder could be made, the settings are left as they were.
    if (!scratch->isValid())
        return nullptr;
    resetSettings(scratch->path());
    return scratch;
}

QLabel *statusLabel(MainWindow *window)
{
    auto *bar = window->findChild<QStatusBar *>(QStringLiteral("statusBar"));
    // Takes the first QLabel found under the bar named "statusBar"; null when there is no such
    // bar.
    return bar ? bar->findChild<QLabel *>() : nullptr;
}

QAction *action(MainWindow *window, const char *name)
{
    return window->findChild<QAction *>(QString::fromLatin1(name));
}

QStringList listMenuTexts(MainWindow *window, const char *listName)
{
    QStringList texts;
    // The result of child is used without a check, so listName must name an existing PhotoView;
    // only its direct child actions are read, so entries of submenus are not listed.
    for (QAction *entry : child<PhotoView>(window, listName)
                              ->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly))
        texts << entry->text();
    return texts;
}

QString magnificationLabel(MainWindow *window)
{
    const auto *box = window->findChild<MagLineEdit *>();
    // The box check keeps labels without a buddy from matching a missing box, so no MagLineEdit
    // gives an empty string.
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (box && label->buddy() == box)
            return label->text();
    }
    return QString();
}

QImage screenArea(const QRect &area)
{
    // Runs ImageMagick's import on the root window with a WxH+X+Y crop, e.g. "100x50+10+20";
    // +repage drops the crop offset, and png:- writes the PNG to standard output.
    QProcess import;
    import.start(QStringLiteral("import"), {QStringLiteral("-silent"), QStringLiteral("-window"),
                                            QStringLiteral("root"), QStringLiteral("-crop"),
                                            QStringLiteral("%1x%2+%3+%4")
                                                .arg(area.width())
                                                .arg(area.height())
                                                .arg(area.x())
                                                .arg(area.y()),
                                            QStringLiteral("+repage"), QStringLiteral("png:-")});
    // A program that cannot start, a run longer than 20 seconds or a nonzero exit all give a null
    // image.
    if (!import.waitForFinished(20000) || import.exitCode() != 0)
        return QImage();
    return QImage::fromData(import.readAllStandardOutput(), "PNG");
}

namespace {

// The caller keeps the picture inside the screen at left, top; both images are 32-bit, so each
// scan line reads as QRgb, and only the colour bytes of opaque picture pixels are compared.
bool showsAt(const QImage &screen, const QImage &picture, int left, int top)
{
    for (int y = 0; y < picture.height(); ++y) {
        const auto *wanted = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        const auto *shown = reinterpret_cast<const QRgb *>(screen.constScanLine(top + y)) + left;
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(wanted[x]) == 255 && (wanted[x] & 0xffffff) != (shown[x] & 0xffffff))
                return false;
        }
    }
    return true;
}

} // namespace

QPoint findOnScreen(const QImage &picture)
{
    // Converting a null screenshot stays null, which is checked below.
    const QImage screen = screenArea(QGuiApplication::primaryScreen()->geometry())
                              .convertToFormat(QImage::Format_RGB32);
    const QImage wanted = picture.convertToFormat(QImage::Format_ARGB32);
    if (screen.isNull() || wanted.isNull())
        return QPoint();
    // Rows are scanned top to bottom and left to right, so the topmost, then leftmost, match wins;
    // a 16x16 icon at (100, 40) gives (108, 48). A picture larger than the screen never enters the
    // loops.
    for (int top = 0; top + wanted.height() <= screen.height(); ++top) {
        for (int left = 0; left + wanted.width() <= screen.width(); ++left) {
            if (showsAt(screen, wanted, left, top))
                return QPoint(left + wanted.width() / 2, top + wanted.height() / 2);
        }
    }
    return QPoint();
}

void leaveQuittingState()
{
    // The quit is queued with no delay, so exec returns after one pass of its loop.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

QImage shownFrame(MainWindow *window)
{
    auto *view = window->findChild<FrameLabel *>(QStringLiteral("frameLabel"));
    // A null image when the window has no "frameLabel".
    return view ? view->frame() : QImage();
}

bool showsFrame(MainWindow *window)
{
    return !shownFrame(window).isNull();
}

bool waitForNewFrames(MainWindow *window, int count, int timeoutMs)
{
    auto *view = window->findChild<FrameLabel *>(QStringLiteral("frameLabel"));
    if (!view)
        return false;
    // Each shown frame is a new picture; sampling often enough sees every one
    // at the camera's pace, and counting fewer only makes the wait longer.
    qint64 lastKey = view->frame().cacheKey();
    QElapsedTimer clock;
    clock.start();
    int seen = 0;
    // A count of zero or less returns true without waiting; a timeout gives false.
    while (seen < count && clock.elapsed() < timeoutMs) {
        QTest::qWait(5);
        const qint64 key = view->frame().cacheKey();
        if (key != lastKey) {
            lastKey = key;
            ++seen;
        }
    }
    return seen >= count;
}

bool waitForRecordingOpen(int timeoutMs)
{
    const QDir folder(GlobelSettings::instance()->getVideoDirectory());
    QElapsedTimer clock;
    clock.start();
    // Any .avi file in the folder counts, including one already there when the wait starts.
    while (folder.entryList({QStringLiteral("*.avi")}, QDir::Files).isEmpty()) {
        if (clock.elapsed() >= timeoutMs)
            return false;
        QTest::qWait(5);
    }
    return true;
}

ModalCloser::ModalCloser()
{
    // One modal widget is closed per 50 ms tick, so stacked dialogs go one after another.
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, this, [this] { closeModal(); });
    timer.start();
}

void ModalCloser::closeModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    // Only message boxes are recorded; other modal dialogs are closed without a trace.
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        titles.append(box->windowTitle());
        texts.append(box->text());
    }
    modal->close();
}

WindowFixture::~WindowFixture() = default;

void WindowFixture::initTestCase()
{
    setTestProgramName();
}

void WindowFixture::init()
{
    scratch = settingsScratch();
    // A failed check ends the case here, before the working folder changes.
    QVERIFY(scratch);
    QDir::setCurrent(scratch->path());
}

void WindowFixture::cleanup()
{
    // The window goes first, then the working folder leaves the scratch folder, and only then is
    // the folder deleted.
    window.reset();
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    scratch.reset();
}

void WindowFixture::buildWindow(const QList<StandInCamera> &cameras)
{
    // Needs init to have made scratch; the device list is written inside it.
    StandInCamera::use(scratch->filePath(QStringLiteral("devices.json")), cameras);
    window = std::make_unique<MainWindow>();
    window->show();
}

void WindowFixture::waitForFrames()
{
    // Fails the case when no frame is shown within 10 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(showsFrame(window.get()), 10000);
}

MagLineEdit *WindowFixture::magBox() const
{
    return window->findChild<MagLineEdit *>();
}

PhotoView *WindowFixture::list(const char *name) const
{
    return child<PhotoView>(window.get(), name);
}

QStringList WindowFixture::photoFiles() const
{
    return QDir(GlobelSettings::instance()->photoDirectory).entryList(QDir::Files, QDir::Name);
}

PreviewWindow *WindowFixture::openListedPhoto()
{
    const QString path = QDir(GlobelSettings::instance()->photoDirectory)
                             .filePath(QStringLiteral("250101120000000.jpg"));
    QImage photo(64, 48, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    if (!photo.save(path))
        return nullptr;
    PhotoView *photos = list("PhotolistView");
    photos->addFile(path);
    // Opens the model's last row, where the file just added is expected.
    photos->openItem(photos->model()->index(photos->model()->rowCount() - 1, 0));
    // Null when no editor window is recorded for the path.
    return photos->openWindows.value(path);
}

} // namespace WindowTest
