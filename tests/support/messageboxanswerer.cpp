/*
 * A 10 ms timer polls the active modal widget. When it is a visible QMessageBox, answer records
 * its text and buttons, then clicks the reply button, falls back to OK, or else rejects the box.
 */
#include "messageboxanswerer.h"

#include <QAbstractButton>
#include <QApplication>

MessageBoxAnswerer::MessageBoxAnswerer(QMessageBox::StandardButton reply)
    : reply(reply)
{
    connect(&timer, &QTimer::timeout, this, &MessageBoxAnswerer::answer);
    timer.start(10);
}

void MessageBoxAnswerer::answer()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // A poll that finds no box, or a modal dialog of another kind, does nothing and waits for the
    // next tick.
    if (!box || !box->isVisible())
        return;
    texts.append(box->text());
    buttons.append(box->standardButtons());
    QAbstractButton *button = box->button(reply);
    if (!button)
        button = box->button(QMessageBox::Ok);
    if (button)
        button->click();
    else
        box->reject();
}
