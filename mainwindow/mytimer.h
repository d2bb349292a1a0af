#ifndef MYTIMER_H
#define MYTIMER_H

#include <QDateTime>
#include <QDialog>

#include <memory>

class QCloseEvent;
class QTimer;
class Ui_MyTimer;

// The timed-capture dialog: from a start time on, asks for a photo or a
// recording of a fixed length every interval seconds until the total is taken.
// It captures nothing itself; the main window answers its signals.
class MyTimer : public QDialog
{
    Q_OBJECT

public:
    explicit MyTimer(QWidget *parent = nullptr);
    ~MyTimer() override;

signals:
    void doCapture();
    void doRecord(bool on);

private slots:
    void Start();
    void Stop();
    void timeoutslot();
    void setPhotoRadio(bool photo);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    class SlotScope;

    // The start time as the dialog shows it: to the second, with no milliseconds behind it.
    QDateTime startTime() const;
    void showCountdown(qint64 milliseconds);
    void pollAtNextWholeSecond(qint64 millisecondsToStart);
    void takeFirstShot();
    void takeNextShot();
    bool recordFor(int seconds);
    void waitMs(int milliseconds);
    void finishSeries();

    std::unique_ptr<Ui_MyTimer> ui;
    QTimer *pollTimer = nullptr;
    int shotsLeft = 0;
    int runningSlots = 0; // slots on the call stack, nested waits included
    int seriesNumber = 0; // changes whenever a series ends or is stopped
    bool inRecordingWait = false;
    bool recordingStopped = false; // by Stop, while in the recording wait
    bool closing = false;
};

#endif // MYTIMER_H
