#include "windowcloser.h"

#include "mainwindowlog.h"
#include "mytimer.h"
#include "previewwindow.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

WindowCloser::WindowCloser(QWidget *mainWindow, QWidget *liveView)
    : mainWindow(mainWindow)
    , liveView(liveView)
{ }

WindowCloser::~WindowCloser()
{
    qApp->removeEventFilter(this);
}

void WindowCloser::setUnattended()
{
    unattended = true;
    // Kept in the output, where the session's log finds it.
    qApp->installEventFilter(this);
}

bool WindowCloser::closeOthers()
{
    QList<QPointer<QWidget>> others;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != mainWindow && window != liveView && window->isVisible())
            others << window;
    }
    for (const QPointer<QWidget> &window : qAsConst(others)) {
        if (!window || !window->isVisible())
            continue;
        auto *editor = qobject_cast<PreviewWindow *>(window.data());
        if (unattended && editor) {
            editor->closeDiscardingDrawings();
            continue;
        }
        // A timed series ends at once, also in the middle of a recording, which would
        // otherwise hold the close up until its end.
        if (unattended && qobject_cast<MyTimer *>(window.data()))
            QMetaObject::invokeMethod(window.data(), "Stop");
        // A close with nobody to answer goes on past a window that stays.
        if (window && !window->close() && !unattended)
            return false;
    }
    return true;
}

bool WindowCloser::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (const auto *box = qobject_cast<QMessageBox *>(watched))
            qCWarning(mainwindowLog).noquote() << box->text();
    }
    return QObject::eventFilter(watched, event);
}
