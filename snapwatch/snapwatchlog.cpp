/*
 * Defines the logging category named by snapwatchLog, under the name camdesk.snapwatch.
 */
#include "snapwatchlog.h"

Q_LOGGING_CATEGORY(snapwatchLog, "camdesk.snapwatch")
