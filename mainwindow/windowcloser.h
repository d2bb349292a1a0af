#ifndef WINDOWCLOSER_H
#define WINDOWCLOSER_H

#include <QObject>

class QWidget;

// Closes the program's other top-level windows when the main window closes: editors and
// players with their own questions. A close with nobody there to answer (a logout, a shutdown,
// a kill) closes the editors without their question, ends a timed series at once and goes on
// past a window that stays; the text of every message box that comes up from then on goes to
// the output. Owned by the main window (unique_ptr).
class WindowCloser : public QObject
{
    Q_OBJECT

public:
    // Neither the main window nor its live view, a window of its own while full screen, is
    // one of the others.
    WindowCloser(QWidget *mainWindow, QWidget *liveView);
    ~WindowCloser() override;

    // From now on nobody answers.
    void setUnattended();
    // Asks every other window to close; false as soon as one refuses.
    bool closeOthers();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *mainWindow;
    QWidget *liveView;
    bool unattended = false;
};

#endif // WINDOWCLOSER_H
