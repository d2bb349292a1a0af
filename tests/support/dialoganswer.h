#ifndef DIALOGANSWER_H
#define DIALOGANSWER_H

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers the next modal dialog of type Dialog once it shows, from the event loop that the
// dialog's exec runs; gives up after the time-out so that a test never hangs on it.
// answered tells whether one showed.
template<typename Dialog>
class DialogAnswer
{
public:
    explicit DialogAnswer(std::function<void(Dialog *)> answer, int timeoutMs = 10000)
        : answer(std::move(answer))
        , timeoutMs(timeoutMs)
    {
        clock.start();
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
        timer.start();
    }

    bool answered = false;

private:
    void poll()
    {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
            if (dialog->isVisible()) {
                timer.stop();
                answered = true;
                answer(dialog);
                return;
            }
        }
        if (clock.elapsed() > timeoutMs) {
            timer.stop();
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        }
    }

    std::function<void(Dialog *)> answer;
    int timeoutMs;
    QElapsedTimer clock;
    QTimer timer;
};

#endif // DIALOGANSWER_H
