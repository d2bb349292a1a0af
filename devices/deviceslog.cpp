/*
 * Defines the devices logging category under the name camdesk.devices.
 */
#include "deviceslog.h"

Q_LOGGING_CATEGORY(devicesLog, "camdesk.devices")
