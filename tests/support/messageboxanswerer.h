#ifndef MESSAGEBOXANSWERER_H
#define MESSAGEBOXANSWERER_H

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

// While it lives, answers every modal message box with reply, or with OK when the box has no
// such button, or rejects it; keeps the text and the buttons of each box. For code under test
// that may ask or warn any number of times (one dialog of a known kind: DialogAnswer).
class MessageBoxAnswerer : public QObject
{
public:
    explicit MessageBoxAnswerer(QMessageBox::StandardButton reply = QMessageBox::Ok);

    QMessageBox::StandardButton reply;
    QStringList texts;
    QList<QMessageBox::StandardButtons> buttons;

private:
    void answer();
    QTimer timer;
};

#endif // MESSAGEBOXANSWERER_H
