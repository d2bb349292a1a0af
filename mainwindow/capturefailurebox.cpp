#include "capturefailurebox.h"

#include "mainwindowlog.h"

#include <QCoreApplication>

CaptureFailureBox::CaptureFailureBox(QWidget *window)
    : window(window)
{ }

void CaptureFailureBox::show(const QString &text)
{
    qCWarning(mainwindowLog) << text;
    if (!box) {
        box = new QMessageBox(QMessageBox::Warning,
                              QCoreApplication::translate("MainWindow", "Capture"), QString(),
                              QMessageBox::Ok, window);
        box->setAttribute(Qt::WA_DeleteOnClose);
    }
    box->setText(text);
    box->open();
}
