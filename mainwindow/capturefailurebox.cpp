/*
 * Keeps one error box for capture failures, made at the first failure; each later text replaces
 * the last in that box.
 */
#include "capturefailurebox.h"

#include "errorbox.h"
#include "mainwindowlog.h"

#include <QCoreApplication>

CaptureFailureBox::CaptureFailureBox(QWidget *window)
    : window(window)
{ }

void CaptureFailureBox::show(const QString &text)
{
    qCWarning(mainwindowLog) << text;
    if (!box)
        box = ErrorBox::make(window, QCoreApplication::translate("MainWindow", "Capture"));
    box->setText(text);
    box->open();
}
