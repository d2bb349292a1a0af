#include "windowtestsupport.h"

#include "globelsettings.h"
#include "mainwindow.h"
#include "mytimer.h"
#include "photoview.h"
#include "testsupport.h"

#include <QAction>
#include <QDateTimeEdit>
#include <QDir>
#include <QHBoxLayout>
#include <QLCDNumber>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace WindowTest;

namespace {

QTimer *pollTimer(MyTimer *dialog)
{
    // Only direct children are searched, so timers that belong to the dialog's child widgets are
    // not returned.
    return dialog->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
}

// Every value the display showed when it was painted, without repeats.
class PaintedValues : public QObject
{
public:
    // Installs itself as the display's event filter, so every paint of the display passes through
    // eventFilter.
    explicit PaintedValues(QLCDNumber *lcd) { lcd->installEventFilter(this); }
    QList<int> values;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            const int value = static_cast<QLCDNumber *>(watched)->intValue();
            // Repeats are dropped: paints showing 0, 0, 1, 1, 2 leave values as 0, 1, 2.
            if (values.isEmpty() || values.last() != value)
                values.append(value);
        }
        // Returning false lets the paint go on, so the display still draws normally.
        return false;
    }
};

} // namespace

class TestTimedCapture : public WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void form();
    void photoOrVideo();
    void startNeedsALaterTime_data();
    void startNeedsALaterTime();
    void photoSeries();
    void videoSeries_data();
    void videoSeries();
    void stopDuringARecording_data();
    void stopDuringARecording();
    void closeDuringARecording();
    void unattendedCloseDuringARecording();
    void startsAfterAMissedSecond_data();
    void startsAfterAMissedSecond();
    void countdownWhileWaiting();
    void startsOnTheShownSecond();
    void recordingOfLessThanASecondIsRefused();

private:
    MyTimer *openDialog();
    void buildSmpteWindow();
    void startSeries(MyTimer *dialog, bool video, int interval, int total, int videoTime = 1);
    template<typename T>
    T *field(MyTimer *dialog, const char *name)
    {
        return dialog->findChild<T *>(QString::fromLatin1(name));
    }

    std::unique_ptr<QWidget> owner; // parent of dialogs tried without a window
};

void TestTimedCapture::init()
{
    WindowFixture::init();
    // The owner is shown so that window-modal dialogs opened on it can themselves become visible.
    owner = std::make_unique<QWidget>();
    owner->show();
}

void TestTimedCapture::cleanup()
{
    window.reset();
    owner.reset();
    WindowFixture::cleanup();
}

MyTimer *TestTimedCapture::openDialog()
{
    // The owner is the parent, so a dialog that is still alive is deleted with the owner in
    // cleanup; callers hold it in QPointer because a finished series can delete it sooner.
    auto *dialog = new MyTimer(owner.get());
    dialog->show();
    return dialog;
}

void TestTimedCapture::buildSmpteWindow()
{
    // The camera sends 320 x 240 frames in the smpte pattern.
    buildWindow({StandInCamera{true, true, {320, 240}, QStringLiteral("smpte"), QString()}});
    waitForFrames();
}

void TestTimedCapture::startSeries(MyTimer *dialog, bool video, int interval, int total,
                                   int videoTime)
{
    field<QRadioButton>(dialog, video ? "radioVideo" : "radioPhoto")->setChecked(true);
    field<QSpinBox>(dialog, "spinInterval")->setValue(interval);
    field<QSpinBox>(dialog, "spinTotalNumber")->setValue(total);
    // The video time is set even for photo series; setValue works while the box is disabled.
    field<QSpinBox>(dialog, "spinVideoTime")->setValue(videoTime);
    field<QDateTimeEdit>(dialog, "dateTimeEdit")
        ->setDateTime(QDateTime::currentDateTime().addSecs(2));
    QTest::mouseClick(field<QPushButton>(dialog, "startButton"), Qt::LeftButton);
}

void TestTimedCapture::form()
{
    // One second of slack for the clock: the default start time, taken during construction, must
    // fall between before and one second after construction.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    std::unique_ptr<MyTimer> dialog(new MyTimer(owner.get()));
    QCOMPARE(dialog->objectName(), QStringLiteral("MyTimer"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Timer"));
    QCOMPARE(dialog->size(), QSize(282, 310));
    QCOMPARE(dialog->font().family(), QStringLiteral("Arial"));
    QCOMPARE(dialog->font().pointSize(), 9);
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QVERIFY(dialog->isModal());
    QCOMPARE(dialog->parentWidget(), owner.get());
    QVERIFY(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(dialog->windowFlags()
              & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                 | Qt::WindowContextHelpButtonHint)));
    QVERIFY(!dialog->testAttribute(Qt::WA_DeleteOnClose));

    const QList<QPair<const char *, const char *>> texts = {
        {"radioPhoto", "Photo"},         {"radioVideo", "Video"},
        {"label", "StartTime"},          {"label_3", "Interval(sec):"},
        {"label_2", "Video time(sec):"}, {"label_6", "Total Number:"},
        {"label_8", "Captured Number:"}, {"startButton", "Start"},
        {"cancelButton", "Stop"},
    };
    for (const auto &text : texts) {
        QWidget *widget = field<QWidget>(dialog.get(), text.first);
        QVERIFY2(widget, text.first);
        // Labels, buttons and radio buttons are all read through the "text" property, so one loop
        // checks all of them.
        QCOMPARE(widget->property("text").toString(), QString::fromLatin1(text.second));
    }
    QVERIFY(field<QVBoxLayout>(dialog.get(), "verticalLayout"));
    for (const char *name :
         {"horizontalLayout_11", "horizontalLayout", "horizontalLayout_4", "horizontalLayout_2",
          "horizontalLayout_5", "horizontalLayout_3", "horizontalLayout_7", "horizontalLayout_8",
          "horizontalLayout_9", "horizontalLayout_6"})
        QVERIFY2(field<QHBoxLayout>(dialog.get(), name), name);

    QVERIFY(field<QRadioButton>(dialog.get(), "radioPhoto")->isChecked());
    QVERIFY(!field<QRadioButton>(dialog.get(), "radioVideo")->isChecked());

    auto *start = field<QDateTimeEdit>(dialog.get(), "dateTimeEdit");
    QCOMPARE(start->displayFormat(), QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    QVERIFY(start->calendarPopup());
    QCOMPARE(start->font().pointSize(), 9);
    QVERIFY(start->dateTime() >= before);
    QVERIFY(start->dateTime() <= QDateTime::currentDateTime().addSecs(1));

    for (const char *name : {"spinInterval", "spinVideoTime", "spinTotalNumber"}) {
        auto *box = field<QSpinBox>(dialog.get(), name);
        // All three spin boxes start at 10 and range from 0 to 99.
        QCOMPARE(box->value(), 10);
        QCOMPARE(box->minimum(), 0);
        QCOMPARE(box->maximum(), 99);
    }
    QVERIFY(!field<QSpinBox>(dialog.get(), "spinVideoTime")->isEnabled());
    QVERIFY(field<QSpinBox>(dialog.get(), "spinInterval")->isEnabled());

    auto *lcd = field<QLCDNumber>(dialog.get(), "lcdNumber");
    QVERIFY(!lcd->isEnabled());
    QCOMPARE(lcd->digitCount(), 5);
    QCOMPARE(lcd->intValue(), 0);
    QCOMPARE(lcd->font().pointSize(), 8);
    QVERIFY(lcd->font().bold());
    QCOMPARE(lcd->frameShape(), QFrame::Box);
    QCOMPARE(lcd->frameShadow(), QFrame::Plain);
    QVERIFY(!lcd->smallDecimalPoint());
    QCOMPARE(lcd->segmentStyle(), QLCDNumber::Flat);

    for (const char *name : {"startButton", "cancelButton"}) {
        auto *button = field<QPushButton>(dialog.get(), name);
        QCOMPARE(button->minimumSize(), QSize(88, 38));
        QCOMPARE(button->maximumSize(), QSize(88, 38));
        QCOMPARE(button->font().pointSize(), 10);
        QVERIFY(button->isEnabled());
    }
    auto *startButton = field<QPushButton>(dialog.get(), "startButton");
    QVERIFY(startButton->isCheckable());
    QVERIFY(!startButton->isChecked());
    QVERIFY(!startButton->autoDefault());
    QVERIFY(!startButton->isDefault());
    QVERIFY(!startButton->isFlat());
    // Before Start nothing polls.
    QVERIFY(!pollTimer(dialog.get())->isActive());
}

void TestTimedCapture::photoOrVideo()
{
    std::unique_ptr<MyTimer> dialog(new MyTimer(owner.get()));
    dialog->show();
    auto *videoTime = field<QSpinBox>(dialog.get(), "spinVideoTime");
    field<QRadioButton>(dialog.get(), "radioVideo")->click();
    QVERIFY(videoTime->isEnabled());
    field<QRadioButton>(dialog.get(), "radioPhoto")->click();
    QVERIFY(!videoTime->isEnabled());
}

void TestTimedCapture::startNeedsALaterTime_data()
{
    QTest::addColumn<int>("secondsAhead");
    // A start time equal to now is refused as well as one an hour in the past.
    QTest::newRow("now") << 0;
    QTest::newRow("past") << -3600;
}

void TestTimedCapture::startNeedsALaterTime()
{
    QFETCH(int, secondsAhead);
    std::unique_ptr<MyTimer> dialog(new MyTimer(owner.get()));
    dialog->show();
    QSignalSpy captures(dialog.get(), &MyTimer::doCapture);
    field<QDateTimeEdit>(dialog.get(), "dateTimeEdit")
        ->setDateTime(QDateTime::currentDateTime().addSecs(secondsAhead));
    {
        // The warning appears during the press itself, so the closer lives across mousePress; the
        // release comes after it has gone.
        ModalCloser closer;
        QTest::mousePress(field<QPushButton>(dialog.get(), "startButton"), Qt::LeftButton);
        QCOMPARE(closer.titles, QStringList{QStringLiteral("Warning")});
        QCOMPARE(closer.texts, QStringList{QStringLiteral(
                                   "The start time must be later than the current system time!")});
    }
    QTest::mouseRelease(field<QPushButton>(dialog.get(), "startButton"), Qt::LeftButton);
    // A refused start leaves the dialog idle, with every input still enabled and no capture for
    // 300 ms.
    QVERIFY(!pollTimer(dialog.get())->isActive());
    for (const char *name : {"startButton", "dateTimeEdit", "spinInterval", "spinTotalNumber",
                             "radioPhoto", "radioVideo"})
        QVERIFY2(field<QWidget>(dialog.get(), name)->isEnabled(), name);
    QVERIFY(staysFor([&] { return captures.isEmpty(); }, 300));
}

void TestTimedCapture::photoSeries()
{
    buildSmpteWindow();
    action(window.get(), "actionTimer")->trigger();
    const QList<MyTimer *> dialogs = window->findChildren<MyTimer *>();
    QCOMPARE(dialogs.size(), 1);
    // QPointer turns null once the finished series deletes the dialog, which the wait below relies
    // on.
    QPointer<MyTimer> dialog = dialogs.first();
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isModal());
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);

    QSignalSpy captures(dialog.data(), &MyTimer::doCapture);
    // Installed before Start so that every count shown during the series is recorded.
    PaintedValues painted(field<QLCDNumber>(dialog, "lcdNumber"));
    startSeries(dialog, false, 1, 3);
    QVERIFY(!field<QPushButton>(dialog, "startButton")->isEnabled());
    QVERIFY(field<QPushButton>(dialog, "cancelButton")->isEnabled());
    for (const char *name :
         {"dateTimeEdit", "spinInterval", "spinTotalNumber", "radioPhoto", "radioVideo"})
        QVERIFY2(!field<QWidget>(dialog, name)->isEnabled(), name);

    // Three photos at 1 s intervals, starting 2 s ahead, fit well within 15 s.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), 15000);
    QCOMPARE(captures.count(), 3);
    // Everything painted before the first shot is cut off, so [0, 1, 2, 3] becomes [1, 2, 3].
    QCOMPARE(painted.values.mid(painted.values.indexOf(1)), QList<int>({1, 2, 3}));
    QTRY_COMPARE_WITH_TIMEOUT(
        window->findChild<PhotoView *>(QStringLiteral("PhotolistView"))->entries.size(), 3, 10000);
    const QStringList photos
        = QDir(GlobelSettings::instance()->photoDirectory).entryList(QDir::Files);
    QCOMPARE(photos.size(), 3);

    // The command makes a new dialog each time.
    action(window.get(), "actionTimer")->trigger();
    // The finished dialog is deleted, so exactly one MyTimer child remains after the new trigger.
    QCOMPARE(window->findChildren<MyTimer *>().size(), 1);
}

void TestTimedCapture::videoSeries_data()
{
    QTest::addColumn<int>("videoTime");
    QTest::addColumn<int>("total");
    QTest::newRow("two of 1 s") << 1 << 2;
    QTest::newRow("one of 2 s") << 2 << 1;
}

void TestTimedCapture::videoSeries()
{
    QFETCH(int, videoTime);
    QFETCH(int, total);
    buildSmpteWindow();
    action(window.get(), "actionTimer")->trigger();
    QPointer<MyTimer> dialog = window->findChild<MyTimer *>();
    QVERIFY(dialog);
    QList<bool> records;
    QList<int> shown;
    auto *lcd = field<QLCDNumber>(dialog, "lcdNumber");
    // Each recording start logs true and the LCD count; each stop logs false.
    connect(dialog.data(), &MyTimer::doRecord, this, [&](bool on) {
        records.append(on);
        if (on)
            shown.append(lcd->intValue());
    });
    startSeries(dialog, true, 1, total, videoTime);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), 20000);
    QList<bool> expectedRecords;
    QList<int> expectedShown;
    for (int shot = 1; shot <= total; ++shot) {
        // For total 2 this builds records true, false, true, false and counts 1, 2.
        expectedRecords << true << false;
        expectedShown << shot;
    }
    QCOMPARE(records, expectedRecords);
    QCOMPARE(shown, expectedShown);

    auto *videos = window->findChild<PhotoView *>(QStringLiteral("VideolistView"));
    QTRY_COMPARE_WITH_TIMEOUT(videos->entries.size(), total, 5000);
    for (const auto &entry : videos->entries)
        QVERIFY(entry->filePath().endsWith(QStringLiteral(".avi")));
    // The files on disk must match the number of list entries, not only the list itself.
    QCOMPARE(QDir(GlobelSettings::instance()->videoDirectory)
                 .entryList({QStringLiteral("*.avi")}, QDir::Files)
                 .size(),
             total);
}

void TestTimedCapture::stopDuringARecording_data()
{
    QTest::addColumn<int>("total");
    QTest::newRow("shots left") << 3;
    // A series of one shows that stopping does not also end the series and delete the dialog.
    QTest::newRow("series of one") << 1;
}

void TestTimedCapture::stopDuringARecording()
{
    QFETCH(int, total);
    QPointer<MyTimer> dialog = openDialog();
    auto *lcd = field<QLCDNumber>(dialog, "lcdNumber");
    auto *startButton = field<QPushButton>(dialog, "startButton");
    QList<bool> records;
    QList<bool> recordsAtStop;
    bool idleAtStop = false;
    connect(dialog.data(), &MyTimer::doRecord, this, [&](bool on) {
        records.append(on);
        // Only the first recording schedules the stop, 300 ms into its 2 s.
        if (on && records.size() == 1)
            QTimer::singleShot(300, this, [&] {
                QTest::mouseClick(field<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
                // Stopped at once and back to Idle while the recording wait still runs.
                recordsAtStop = records;
                // Idle means the poll timer stopped, Start enabled and unchecked, the video time
                // editable again, and the LCD enabled with 6 digits and showing 0.
                idleAtStop = !pollTimer(dialog)->isActive() && startButton->isEnabled()
                             && !startButton->isChecked()
                             && field<QSpinBox>(dialog, "spinVideoTime")->isEnabled()
                             && lcd->isEnabled() && lcd->digitCount() == 6 && lcd->intValue() == 0;
            });
    });
    startSeries(dialog, true, 1, total, 2);
    QTRY_VERIFY_WITH_TIMEOUT(!recordsAtStop.isEmpty(), 10000);
    // Stop emits doRecord(false) during the click itself, so records already holds true, false
    // when the handler reads it.
    QCOMPARE(recordsAtStop, QList<bool>({true, false}));
    QVERIFY(idleAtStop);

    // The wait's own stop follows; nothing more is recorded.
    QTRY_COMPARE_WITH_TIMEOUT(records, QList<bool>({true, false, false}), 5000);
    // Nothing more is recorded for 1.5 s, although a total of 3 had shots left.
    QVERIFY(staysFor([&] { return records == QList<bool>({true, false, false}); }, 1500));
    QVERIFY(dialog);

    // A new series starts normally; a total of one closes the dialog after it.
    QSignalSpy captures(dialog.data(), &MyTimer::doCapture);
    // Photo mode here, so a records size still at 3 afterwards shows that no recording ran.
    startSeries(dialog, false, 1, 1);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), 10000);
    QCOMPARE(captures.count(), 1);
    QCOMPARE(records.size(), 3);
}

void TestTimedCapture::closeDuringARecording()
{
    QPointer<MyTimer> dialog = openDialog();
    QList<bool> records;
    bool aliveAfterClose = false;
    bool orphanAfterClose = false;
    connect(dialog.data(), &MyTimer::doRecord, this, [&](bool on) {
        records.append(on);
        if (on)
            QTimer::singleShot(300, this, [&] {
                // Closed 300 ms into a 2 s recording of a 3-shot series.
                dialog->close();
                // Not deleted while its recording wait still runs.
                aliveAfterClose = staysFor([&] { return !dialog.isNull(); }, 200);
                // The closed dialog stays alive but has no parent while its recording finishes.
                orphanAfterClose = aliveAfterClose && !dialog->parent();
            });
    });
    startSeries(dialog, true, 1, 3, 2);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), 10000);
    QVERIFY(aliveAfterClose);
    QVERIFY(orphanAfterClose);
    // The recording ran to its end; the series ended with the dialog.
    QCOMPARE(records, QList<bool>({true, false}));
    QVERIFY(staysFor([&] { return records == QList<bool>({true, false}); }, 1500));
    // Once deleted, the dialog leaves nothing behind under the owner.
    QVERIFY(owner->findChildren<MyTimer *>().isEmpty());
}

// The program closed by a signal while a series records: the recording ends at once and is
// listed, and nothing waits for the rest of its time.
void TestTimedCapture::unattendedCloseDuringARecording()
{
    buildSmpteWindow();
    // invokeMethod returns false when no invokable doTimer exists, so a missing slot fails here.
    QVERIFY(QMetaObject::invokeMethod(window.get(), "doTimer"));
    QPointer<MyTimer> dialog = window->findChild<MyTimer *>();
    QVERIFY(dialog);
    // The series records in a loop of its own, so the close comes from a timer: half a second
    // after the recording has opened its file (it starts once its still is on disk).
    QTimer recordingOpen;
    connect(&recordingOpen, &QTimer::timeout, this, [&] {
        // Polled every 10 ms until a .avi file exists in the video directory.
        if (QDir(GlobelSettings::instance()->getVideoDirectory())
                .entryList({QStringLiteral("*.avi")}, QDir::Files)
                .isEmpty())
            return;
        recordingOpen.stop();
        // The unattended close is queued 500 ms after the file first appears.
        QTimer::singleShot(500, window.get(), &MainWindow::closeUnattended);
    });
    connect(dialog.data(), &MyTimer::doRecord, this, [&](bool on) {
        if (on)
            recordingOpen.start(10);
    });
    // Far longer than the test may take.
    startSeries(dialog, true, 1, 1, 900);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), 20000);
    // The unattended close hides the main window.
    QVERIFY(!window->isVisible());
    const PhotoView *videos = window->findChild<PhotoView *>(QStringLiteral("VideolistView"));
    QCOMPARE(videos->entries.size(), 1);
    // The recording cut short still holds frames.
    QVERIFY(countFrames(videos->entries.first()->filePath()) > 0);
    window.reset();
    leaveQuittingState();
}

void TestTimedCapture::startsAfterAMissedSecond_data()
{
    QTest::addColumn<int>("lateMs");
    // 1.5 s late: every poll within the start time's second is missed.
    QTest::newRow("1.5 s late") << 1500;
    // As after a laptop's sleep.
    QTest::newRow("4 s late") << 4000;
}

void TestTimedCapture::startsAfterAMissedSecond()
{
    QFETCH(int, lateMs);
    QPointer<MyTimer> dialog = openDialog();
    QSignalSpy captures(dialog.data(), &MyTimer::doCapture);
    startSeries(dialog, false, 1, 2);
    const QDateTime start = field<QDateTimeEdit>(dialog, "dateTimeEdit")->dateTime();
    // The machine handles no events until well past the start time's second,
    // so that no poll lands within it.
    while (QDateTime::currentDateTime() < start.addMSecs(lateMs))
        QThread::msleep(20);
    // With the start time at T, the busy wait blocks events until T plus 1.5 s or 4 s; the first
    // capture must still come.
    QTRY_COMPARE_WITH_TIMEOUT(captures.count(), 1, 5000);
    // The capture did not come before the start time.
    QVERIFY(QDateTime::currentDateTime() >= start);
    // The series goes on from there as usual.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), 10000);
    // The second shot follows at the usual interval.
    QCOMPARE(captures.count(), 2);
}

void TestTimedCapture::countdownWhileWaiting()
{
    QPointer<MyTimer> dialog = openDialog();
    auto *countdown = field<QLabel>(dialog, "countdownLabel");
    QVERIFY(countdown);
    QVERIFY(countdown->text().isEmpty());
    QSignalSpy captures(dialog.data(), &MyTimer::doCapture);

    // Far ahead: hours, minutes and seconds.
    auto *startTime = field<QDateTimeEdit>(dialog, "dateTimeEdit");
    // 2 h 5 min 7 s is 7507 s; the text reads 2:05:07 or 2:05:06, depending on whether the clock's
    // second changes before the click.
    startTime->setDateTime(QDateTime::currentDateTime().addSecs(2 * 3600 + 5 * 60 + 7));
    QTest::mouseClick(field<QPushButton>(dialog, "startButton"), Qt::LeftButton);
    QVERIFY2(countdown->text() == QStringLiteral("Starts in 2:05:07")
                 || countdown->text() == QStringLiteral("Starts in 2:05:06"),
             qPrintable(countdown->text()));
    QVERIFY(countdown->isVisible());
    // Stopping the wait clears the countdown text.
    QTest::mouseClick(field<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
    QVERIFY(countdown->text().isEmpty());

    // Near: counts down at each poll and goes when the series begins.
    startSeries(dialog, false, 1, 1);
    // startSeries sets a start 2 s ahead, so the text reads 0:00:02 or 0:00:01.
    QVERIFY2(QRegularExpression(QStringLiteral("^Starts in 0:00:0[12]$"))
                 .match(countdown->text())
                 .hasMatch(),
             qPrintable(countdown->text()));
    QStringList shown;
    // Records what the label shows when each capture is emitted.
    connect(dialog.data(), &MyTimer::doCapture, this, [&] { shown << countdown->text(); });
    QTRY_VERIFY_WITH_TIMEOUT(
        countdown->text() == QStringLiteral("Starts in 0:00:01") || !captures.isEmpty(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(captures.count(), 1, 5000);
    // QStringList(QString()) is a list holding one empty string: the label was already cleared
    // when the single capture came.
    QCOMPARE(shown, QStringList(QString()));
}

void TestTimedCapture::startsOnTheShownSecond()
{
    QPointer<MyTimer> dialog = openDialog();
    auto *countdown = field<QLabel>(dialog, "countdownLabel");
    QDateTime firstShot;
    QString shownAtShot;
    connect(dialog.data(), &MyTimer::doCapture, this, [&] {
        firstShot = QDateTime::currentDateTime();
        shownAtShot = countdown->text();
    });
    field<QSpinBox>(dialog, "spinTotalNumber")->setValue(1);
    // Milliseconds behind the shown second, as a start time taken from the clock has.
    const QDateTime now = QDateTime::currentDateTime();
    // The clock time cut to whole seconds, plus 3 s: at 10:00:00.250 this gives 10:00:03.000, and
    // the field receives 10:00:03.900.
    const QDateTime shown
        = QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()))
              .addSecs(3);
    field<QDateTimeEdit>(dialog, "dateTimeEdit")->setDateTime(shown.addMSecs(900));
    QTest::mouseClick(field<QPushButton>(dialog, "startButton"), Qt::LeftButton);

    QTRY_VERIFY_WITH_TIMEOUT(!firstShot.isNull(), 8000);
    // The shot must come in the first half of the shown second: in the example, from 10:00:03.000
    // up to, but not including, 10:00:03.500.
    QVERIFY2(firstShot >= shown && firstShot < shown.addMSecs(500),
             qPrintable(firstShot.toString(QStringLiteral("hh:mm:ss.zzz"))));
    QVERIFY(shownAtShot.isEmpty());
}

void TestTimedCapture::recordingOfLessThanASecondIsRefused()
{
    std::unique_ptr<MyTimer> dialog(new MyTimer(owner.get()));
    dialog->show();
    QSignalSpy records(dialog.get(), &MyTimer::doRecord);
    {
        ModalCloser closer;
        // A video time of 0 is within the spin box's range of 0 to 99 but is refused when Start is
        // pressed.
        startSeries(dialog.get(), true, 1, 1, 0);
        QCOMPARE(closer.titles, QStringList{QStringLiteral("Warning")});
        QCOMPARE(closer.texts,
                 QStringList{QStringLiteral("The recording time must be at least one second!")});
    }
    QVERIFY(!pollTimer(dialog.get())->isActive());
    QVERIFY(field<QPushButton>(dialog.get(), "startButton")->isEnabled());
    QVERIFY(field<QSpinBox>(dialog.get(), "spinVideoTime")->isEnabled());
    // 2.5 s outlasts the 2 s lead that startSeries gives, so a start that was wrongly accepted
    // would have recorded by then.
    QVERIFY(staysFor([&] { return records.isEmpty(); }, 2500));
}

QTEST_MAIN(TestTimedCapture)
#include "tst_timedcapture.moc"
