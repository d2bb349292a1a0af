#ifndef CAPTUREFAILUREBOX_H
#define CAPTUREFAILUREBOX_H

#include <QMessageBox>
#include <QPointer>
#include <QString>

class QWidget;

// Tells the user that a capture failed, and the log too. One box at a time, and one that does
// not stop the window: a timed series on a full disk would otherwise stack them up. Owned by the
// main window (unique_ptr); the box is a child of the window and deletes itself when closed.
class CaptureFailureBox
{
public:
    explicit CaptureFailureBox(QWidget *window);

    void show(const QString &text);

private:
    QWidget *window;
    QPointer<QMessageBox> box;
};

#endif // CAPTUREFAILUREBOX_H
