#ifndef PLAYERLOG_H
#define PLAYERLOG_H

#include <QLoggingCategory>

// The video player's messages but its debug line of whether a file has video,
// which stays a plain qDebug line.
// The program prints them without the category's name, as plain messages; the
// category is for choosing what is printed (QT_LOGGING_RULES="camdesk.player.debug=false").
Q_DECLARE_LOGGING_CATEGORY(playerLog)

#endif // PLAYERLOG_H
