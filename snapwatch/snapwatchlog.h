#ifndef SNAPWATCHLOG_H
#define SNAPWATCHLOG_H

#include <QLoggingCategory>

// The snapshot-button library's messages.
// The program prints them without the category's name, as plain messages; the
// category is for choosing what is printed (QT_LOGGING_RULES="camdesk.snapwatch.warning=false").
Q_DECLARE_LOGGING_CATEGORY(snapwatchLog)

#endif // SNAPWATCHLOG_H
