#include "capturefailurebox.h"

#include <QCoreApplication>
#include <QDebug>

CaptureFailureBox::CaptureFailureBox(QWidget *window)
    : window(window)
{ }

void CaptureFailureBox::show(const QString &text)
{
    qWarning() << text;
    if (!box) {
        box = new QMessageBox(QMessageBox::Warning,
                              QCoreApplication::translate("MainWindow", "Capture"), QString(),
                              QMessageBox::Ok, window);
        box->setAttribute(Qt::WA_DeleteOnClose);
    }
    box->setText(text);
    box->open();
}
