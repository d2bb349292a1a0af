#ifndef CAPTURELOG_H
#define CAPTURELOG_H

#include <QLoggingCategory>

// The capture engine's warnings and errors, and its debug lines but the established
// diagnostic ones (the camera's release, the threads' stops, the queue's flush, the
// region of interest, the frame size, a null frame), which stay plain qDebug lines.
// The program prints them without the category's name, as plain messages; the
// category is for choosing what is printed (QT_LOGGING_RULES="camdesk.capture.debug=false").
Q_DECLARE_LOGGING_CATEGORY(captureLog)

#endif // CAPTURELOG_H
