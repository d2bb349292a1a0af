/*
 * Builds warning boxes: show runs one modally and discards it, and make returns an unopened box on
 * the heap.
 */
#include "errorbox.h"

void ErrorBox::show(QWidget *parent, const QString &title, const QString &text,
                    QMessageBox::StandardButton button)
{
    QMessageBox box(QMessageBox::Warning, title, text, button, parent);
    box.setDefaultButton(button);
    box.exec();
}

QMessageBox *ErrorBox::make(QWidget *parent, const QString &title, const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    // The box deletes itself once the user closes it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}
