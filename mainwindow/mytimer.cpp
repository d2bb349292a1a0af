#include "mytimer.h"
#include "ui_mytimer.h"

#include "errorbox.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>

// Counts a slot as running for as long as it is on the call stack; the last
// one to return carries out a close that came in meanwhile.
class MyTimer::SlotScope
{
public:
    explicit SlotScope(MyTimer *dialog)
        : dialog(dialog)
    {
        ++dialog->runningSlots;
    }
    ~SlotScope()
    {
        if (--dialog->runningSlots == 0 && dialog->closing)
            dialog->deleteLater();
    }
    SlotScope(const SlotScope &) = delete;
    SlotScope &operator=(const SlotScope &) = delete;

private:
    MyTimer *dialog;
};

MyTimer::MyTimer(QWidget *parent)
    : QDialog(parent, Qt::WindowCloseButtonHint)
    , ui(new Ui_MyTimer)
{
    ui->setupUi(this);
    ui->startButton->setCheckable(true);
    ui->dateTimeEdit->setDateTime(QDateTime::currentDateTime());
    pollTimer = new QTimer(this);
    pollTimer->setTimerType(Qt::PreciseTimer);
    connect(pollTimer, &QTimer::timeout, this, &MyTimer::timeoutslot);
    connect(ui->radioPhoto, &QRadioButton::toggled, this, &MyTimer::setPhotoRadio);
    connect(ui->startButton, &QPushButton::pressed, this, &MyTimer::Start);
    connect(ui->cancelButton, &QPushButton::released, this, &MyTimer::Stop);
    ui->radioPhoto->setChecked(true);
    ui->lcdNumber->setEnabled(false);
}

MyTimer::~MyTimer()
{
    pollTimer->stop();
    delete pollTimer;
}

void MyTimer::setPhotoRadio(bool photo)
{
    ui->spinVideoTime->setEnabled(!photo);
}

QDateTime MyTimer::startTime() const
{
    QDateTime start = ui->dateTimeEdit->dateTime();
    const QTime shown = start.time();
    start.setTime(QTime(shown.hour(), shown.minute(), shown.second()));
    return start;
}

void MyTimer::Start()
{
    SlotScope scope(this);
    // A recording of no length makes a video of no frames, which players refuse.
    if (ui->radioVideo->isChecked() && ui->spinVideoTime->value() < 1) {
        ui->startButton->setChecked(false);
        ErrorBox::show(nullptr, tr("Warning"),
                       tr("The recording time must be at least one second!"), QMessageBox::Yes);
        return;
    }
    if (QDateTime::currentDateTime().secsTo(startTime()) > 0) {
        ui->startButton->setEnabled(false);
        const qint64 left = QDateTime::currentDateTime().msecsTo(startTime());
        showCountdown(left);
        pollAtNextWholeSecond(left);
        for (QWidget *input :
             {static_cast<QWidget *>(ui->dateTimeEdit), static_cast<QWidget *>(ui->spinInterval),
              static_cast<QWidget *>(ui->spinTotalNumber),
              static_cast<QWidget *>(ui->spinVideoTime), static_cast<QWidget *>(ui->radioPhoto),
              static_cast<QWidget *>(ui->radioVideo)})
            input->setEnabled(false);
        return;
    }
    QMessageBox::warning(nullptr, tr("Warning"),
                         tr("The start time must be later than the current system time!"),
                         QMessageBox::Yes, QMessageBox::Yes);
}

void MyTimer::Stop()
{
    pollTimer->stop();
    // The recording of a series of one is stopped too, though no shots are left.
    if (ui->radioVideo->isChecked() && (shotsLeft != 0 || inRecordingWait))
        emit doRecord(false);
    recordingStopped = inRecordingWait;
    shotsLeft = 0;
    ++seriesNumber;
    ui->countdownLabel->clear();
    ui->lcdNumber->setDigitCount(6);
    ui->lcdNumber->display(0);

    ui->startButton->setEnabled(true);
    ui->startButton->setChecked(false);
    for (QWidget *input :
         {static_cast<QWidget *>(ui->dateTimeEdit), static_cast<QWidget *>(ui->lcdNumber),
          static_cast<QWidget *>(ui->spinInterval), static_cast<QWidget *>(ui->spinTotalNumber),
          static_cast<QWidget *>(ui->radioPhoto), static_cast<QWidget *>(ui->radioVideo)})
        input->setEnabled(true);
    ui->spinVideoTime->setEnabled(ui->radioVideo->isChecked());
}

void MyTimer::timeoutslot()
{
    SlotScope scope(this);
    // A tick that comes in while a recording runs would overlap it.
    if (inRecordingWait)
        return;
    if (shotsLeft == 0) {
        // Any poll from the start time on begins the series: a machine that
        // was busy or asleep at that second must not leave it waiting.
        const qint64 left = QDateTime::currentDateTime().msecsTo(startTime());
        if (left > 0) {
            showCountdown(left);
            pollAtNextWholeSecond(left);
            return;
        }
        ui->countdownLabel->clear();
        takeFirstShot();
    } else {
        takeNextShot();
    }
}

void MyTimer::showCountdown(qint64 milliseconds)
{
    const qint64 seconds = (milliseconds + 999) / 1000;
    const auto twoDigits
        = [](qint64 value) { return QString::number(value).rightJustified(2, QLatin1Char('0')); };
    ui->countdownLabel->setText(tr("Starts in %1:%2:%3")
                                    .arg(QString::number(seconds / 3600),
                                         twoDigits(seconds / 60 % 60), twoDigits(seconds % 60)));
}

// The countdown turns, and the series starts, on the whole seconds of the start time.
void MyTimer::pollAtNextWholeSecond(qint64 millisecondsToStart)
{
    const qint64 part = millisecondsToStart % 1000;
    pollTimer->start(static_cast<int>(part > 0 ? part : 1000));
}

void MyTimer::takeFirstShot()
{
    const int total = ui->spinTotalNumber->value();
    pollTimer->stop();
    // A series of no shots takes none.
    if (total <= 0) {
        finishSeries();
        return;
    }
    shotsLeft = total - 1;
    if (ui->radioPhoto->isChecked()) {
        emit doCapture();
        ui->lcdNumber->display(1);
    } else {
        ui->lcdNumber->display(1);
        if (!recordFor(ui->spinVideoTime->value()))
            return;
    }
    if (shotsLeft == 0)
        finishSeries();
    else
        pollTimer->start(ui->spinInterval->value() * 1000);
}

void MyTimer::takeNextShot()
{
    const int total = ui->spinTotalNumber->value();
    if (ui->radioPhoto->isChecked()) {
        emit doCapture();
        --shotsLeft;
        ui->lcdNumber->display(total - shotsLeft);
        ui->lcdNumber->repaint();
    } else {
        ui->lcdNumber->display(total - shotsLeft + 1);
        if (!recordFor(ui->spinVideoTime->value()))
            return;
        --shotsLeft;
    }
    if (shotsLeft <= 0)
        finishSeries();
}

// Records for the given time; false when the series was stopped or the
// dialog closed meanwhile, so that the caller leaves it as it is.
bool MyTimer::recordFor(int seconds)
{
    const int series = seriesNumber;
    emit doRecord(true);
    inRecordingWait = true;
    recordingStopped = false;
    waitMs(seconds * 1000);
    inRecordingWait = false;
    emit doRecord(false);
    return series == seriesNumber;
}

void MyTimer::waitMs(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    // Wakes the wait at least every 100 ms; between wake-ups it sleeps until
    // an event comes instead of spinning. Events are handled at least once,
    // so that even a recording of no length has been reported as started
    // before it is stopped.
    QTimer wake;
    wake.setSingleShot(true);
    do {
        const qint64 left = std::max<qint64>(0, milliseconds - clock.elapsed());
        wake.start(static_cast<int>(std::min<qint64>(100, left)));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // A stopped recording is not waited for.
    } while (clock.elapsed() < milliseconds && !recordingStopped);
}

void MyTimer::finishSeries()
{
    Stop();
    close();
}

void MyTimer::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    if (!event->isAccepted())
        return;
    // The series ends here; a recording under way still runs to its end.
    pollTimer->stop();
    ++seriesNumber;
    if (!closing) {
        closing = true;
        // Out of the parent, so that the window cannot delete it while one
        // of its slots still runs.
        setParent(nullptr, windowFlags());
    }
    if (runningSlots == 0)
        deleteLater();
}
