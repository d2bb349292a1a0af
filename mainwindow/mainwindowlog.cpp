/*
 * Defines the main window's logging category, named camdesk.mainwindow.
 */
#include "mainwindowlog.h"

Q_LOGGING_CATEGORY(mainwindowLog, "camdesk.mainwindow")
