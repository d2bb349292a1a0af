/*
 * Gives the capture engine's logging category its single definition for the program.
 */
#include "capturelog.h"

Q_LOGGING_CATEGORY(captureLog, "camdesk.capture")
