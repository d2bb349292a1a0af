#include "windowtestsupport.h"

#include "globelsettings.h"
#include "mainwindow.h"
#include "photolistentry.h"
#include "photoview.h"
#include "previewwindow.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace WindowTest;

namespace {

const QColor listedColour(150, 30, 150);

bool isListBackground(const QColor &colour)
{
    return colour.red() > 235 && colour.green() > 235 && colour.blue() > 235;
}

bool isListedColour(const QColor &colour)
{
    return qAbs(colour.red() - listedColour.red()) < 20
           && qAbs(colour.green() - listedColour.green()) < 20
           && qAbs(colour.blue() - listedColour.blue()) < 20;
}

// The thumbnails the list shows on the X screen, from top to bottom, in screen coordinates:
// the runs of rows in which more than half a thumbnail's width is not the list's white.
QList<QRect> drawnThumbnails(PhotoView *list)
{
    QWidget *viewport = list->viewport();
    const QRect area(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
    const QImage shot = screenArea(area).convertToFormat(QImage::Format_RGB32);
    QList<QRect> found;
    int runTop = -1;
    int left = shot.width(), right = -1;
    for (int y = 0; y <= shot.height(); ++y) {
        int filled = 0;
        int rowLeft = shot.width(), rowRight = -1;
        for (int x = 0; y < shot.height() && x < shot.width(); ++x) {
            if (!isListBackground(shot.pixelColor(x, y))) {
                ++filled;
                rowLeft = std::min(rowLeft, x);
                rowRight = std::max(rowRight, x);
            }
        }
        if (filled > 72) {
            if (runTop < 0)
                runTop = y;
            left = std::min(left, rowLeft);
            right = std::max(right, rowRight);
        } else if (runTop >= 0) {
            if (y - runTop >= 40)
                found
                    << QRect(QPoint(left, runTop), QPoint(right, y - 1)).translated(area.topLeft());
            runTop = -1;
            left = shot.width();
            right = -1;
        }
    }
    return found;
}

QString photoName(int i)
{
    return QStringLiteral("2501011200%1.jpg").arg(i, 5, 10, QLatin1Char('0'));
}

// A list file of count photos of one colour, as the window reads it at its start.
void listPhotos(int count)
{
    const QString folder = GlobelSettings::instance()->photoDirectory;
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(listedColour);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    QSaveFile file(data + QStringLiteral("/PhotolistView.db"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out << qint32(count);
    for (int i = 0; i < count; ++i) {
        const QString path = folder + QLatin1Char('/') + photoName(i);
        QVERIFY(image.save(path));
        out << PhotoListEntry(path);
    }
    QVERIFY(file.commit());
}

} // namespace

// The photo list driven by the X server's mouse, as a user drives it.
class TestListPointer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newPhotoUnderThePointer_data();
    void newPhotoUnderThePointer();
    void newPhotoComesIntoView();
    void previewEndsAfterTheMenu_data();
    void previewEndsAfterTheMenu();

private:
    void buildWindow();
    PhotoView *photos() const { return child<PhotoView>(window.get(), "PhotolistView"); }

    std::unique_ptr<QTemporaryDir> scratch;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<XMouse> pointer;
};

void TestListPointer::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    setTestProgramName();
    pointer = std::make_unique<XMouse>();
    QVERIFY(pointer->isValid());
}

void TestListPointer::init()
{
    scratch = settingsScratch();
    QVERIFY(scratch);
    StandInCamera::use(scratch->filePath(QStringLiteral("devices.json")), {StandInCamera()});
    // Away from the window, where no list item is.
    pointer->moveTo(QPoint(1590, 1190));
}

void TestListPointer::cleanup()
{
    if (window) {
        for (PreviewWindow *editor : photos()->openWindows.values())
            delete editor;
        photos()->openWindows.clear();
    }
    window.reset();
    scratch.reset();
}

void TestListPointer::buildWindow()
{
    window = std::make_unique<MainWindow>();
    window->move(0, 0);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY_WITH_TIMEOUT(showsFrame(window.get()), 10000);
}

void TestListPointer::newPhotoUnderThePointer_data()
{
    QTest::addColumn<int>("listed");
    // The new photo is item 11 to 14 of the list, and one far from them.
    for (int listed : {5, 10, 11, 12, 13})
        QTest::addRow("item %d", listed + 1) << listed;
}

void TestListPointer::newPhotoUnderThePointer()
{
    QFETCH(int, listed);
    listPhotos(listed);
    buildWindow();
    PhotoView *list = photos();
    QCOMPARE(list->entries.size(), listed);
    list->scrollToBottom();
    action(window.get(), "actionPhoto")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(list->entries.size(), listed + 1, 10000);
    const QString newPhoto = list->entries.last()->filePath();
    const QString above = list->entries.at(listed - 1)->filePath();
    list->scrollToBottom();

    // The one above clicked, then the new one double-clicked where it is drawn: in the middle
    // of its thumbnail, low on it, and on its name.
    const QList<std::function<QPoint(const QRect &)>> spots = {
        [](const QRect &thumbnail) { return thumbnail.center(); },
        [](const QRect &thumbnail) {
            return QPoint(thumbnail.center().x(), thumbnail.bottom() - 3);
        },
        [](const QRect &thumbnail) {
            return QPoint(thumbnail.center().x(), thumbnail.bottom() + 10);
        },
    };
    for (const auto &spot : spots) {
        // Both thumbnails drawn, the new one lowest; looked up afresh, as a click may scroll.
        QList<QRect> shown;
        QTRY_VERIFY_WITH_TIMEOUT((shown = drawnThumbnails(list)).size() >= 2
                                     && shown.last().bottom()
                                            > shown.at(shown.size() - 2).bottom() + 100,
                                 20000);
        pointer->click(shown.at(shown.size() - 2).center());
        QCOMPARE(list->currentIndex().row(), listed - 1);
        QTRY_VERIFY_WITH_TIMEOUT((shown = drawnThumbnails(list)).size() >= 2, 20000);
        const QRect newThumbnail = shown.last();
        QVERIFY2(newThumbnail.height() > 90, qPrintable(QString::number(newThumbnail.height())));
        pointer->doubleClick(spot(newThumbnail));
        QTRY_VERIFY_WITH_TIMEOUT(!list->openWindows.isEmpty(), 10000);
        QCOMPARE(list->openWindows.keys(), QStringList(newPhoto));
        QVERIFY(!list->openWindows.contains(above));
        delete list->openWindows.take(newPhoto);
    }
}

// Taken while the list shows its first photos: the new one comes into view by itself, and a
// double click on the last thumbnail seen opens it, not the one before it.
void TestListPointer::newPhotoComesIntoView()
{
    listPhotos(12);
    buildWindow();
    PhotoView *list = photos();
    list->scrollToTop();
    action(window.get(), "actionPhoto")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(list->entries.size(), 13, 10000);
    const QString newPhoto = list->entries.last()->filePath();

    // Read once it is on screen, then drawn lowest.
    QTRY_VERIFY_WITH_TIMEOUT(!list->thumbnail(12).isNull(), 20000);
    QList<QRect> shown;
    QTRY_VERIFY_WITH_TIMEOUT(!(shown = drawnThumbnails(list)).isEmpty(), 20000);
    pointer->doubleClick(shown.last().center());
    QTRY_VERIFY_WITH_TIMEOUT(!list->openWindows.isEmpty(), 10000);
    QCOMPARE(list->openWindows.keys(), QStringList(newPhoto));
}

void TestListPointer::previewEndsAfterTheMenu_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("Delete") << "Delete";
    QTest::newRow("Delete All") << "Delete All";
    QTest::newRow("Save as") << "Save as";
}

void TestListPointer::previewEndsAfterTheMenu()
{
    QFETCH(QString, entry);
    listPhotos(3);
    buildWindow();
    PhotoView *list = photos();
    auto *preview = child<QLabel>(window.get(), "PreviewLabel");
    QWidget *liveView = child<QWidget>(window.get(), "frameLabel");

    QList<QRect> shown;
    QTRY_VERIFY_WITH_TIMEOUT((shown = drawnThumbnails(list)).size() == 3, 20000);
    pointer->moveTo(shown.first().center());
    QTRY_VERIFY_WITH_TIMEOUT(preview->isVisible(), 5000);

    // The menu at the item, its entry and then the question's No (or the file dialog's
    // Cancel) clicked with the pointer, as a user answers them.
    QPoint answerPos;
    bool chosen = false;
    bool previewUnderMenu = true;
    bool previewUnderQuestion = true;
    QTimer answerer;
    answerer.setInterval(20);
    connect(&answerer, &QTimer::timeout, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            if (chosen || !menu->isVisible())
                return;
            chosen = true;
            previewUnderMenu = preview->isVisible();
            for (QAction *candidate : menu->actions()) {
                if (candidate->text() == entry)
                    pointer->click(menu->mapToGlobal(menu->actionGeometry(candidate).center()));
            }
            return;
        }
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        QAbstractButton *answer = nullptr;
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            answer = box->button(QMessageBox::No);
        else if (auto *buttons = modal->findChild<QDialogButtonBox *>())
            answer = buttons->button(QDialogButtonBox::Cancel);
        if (!answer || !answer->isVisible())
            return;
        answerer.stop();
        previewUnderQuestion = preview->isVisible();
        answerPos = answer->mapToGlobal(answer->rect().center());
        pointer->click(answerPos);
    });
    answerer.start();
    // Near the item's top left, so that the chosen entry lies over the item too.
    pointer->click(shown.first().topLeft() + QPoint(6, 4), 3);
    QTRY_VERIFY_WITH_TIMEOUT(!answerer.isActive() && !QApplication::activePopupWidget()
                                 && !QApplication::activeModalWidget(),
                             10000);
    QCOMPARE(list->entries.size(), 3);
    QVERIFY(!answerPos.isNull());
    // The menu and the question took the pointer off the item: no preview under them.
    QVERIFY(!previewUnderMenu);
    QVERIFY(!previewUnderQuestion);

    // The pointer goes to the live view: the live picture is back, on the screen too.
    const QRect liveArea(liveView->mapToGlobal(QPoint(0, 0)), liveView->size());
    pointer->moveTo(liveArea.center());
    QTRY_VERIFY_WITH_TIMEOUT(!preview->isVisible(), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QImage live = screenArea(liveArea).convertToFormat(QImage::Format_RGB32);
            int listedPixels = 0;
            for (int y = 0; y < live.height(); y += 8) {
                for (int x = 0; x < live.width(); x += 8)
                    listedPixels += isListedColour(live.pixelColor(x, y)) ? 1 : 0;
            }
            return !live.isNull() && listedPixels == 0;
        }(),
        5000);
}

QTEST_MAIN(TestListPointer)
#include "tst_listpointer.moc"
