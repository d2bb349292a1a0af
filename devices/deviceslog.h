#ifndef DEVICESLOG_H
#define DEVICESLOG_H

#include <QLoggingCategory>

// The video-device layer's messages (what is wrong with a device table).
// The program prints them without the category's name, as plain messages; the
// category is for choosing what is printed (QT_LOGGING_RULES="camdesk.devices.warning=false").
Q_DECLARE_LOGGING_CATEGORY(devicesLog)

#endif // DEVICESLOG_H
