#ifndef MAINWINDOWLOG_H
#define MAINWINDOWLOG_H

#include <QLoggingCategory>

// The main window's and its side jobs' warnings (failed captures, list files, translations,
// signals). Their established debug lines (the camera found, the language, the photo's name, the
// list item under the mouse, the About text, the preview size) stay plain qDebug lines.
// The program prints them without the category's name, as plain messages (LogOutput); the
// category is for choosing what is printed (QT_LOGGING_RULES="camdesk.mainwindow.warning=false").
Q_DECLARE_LOGGING_CATEGORY(mainwindowLog)

#endif // MAINWINDOWLOG_H
