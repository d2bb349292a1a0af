/*
 * Defines the player's logging category, named camdesk.player, for every file that includes
 * playerlog.h.
 */
#include "playerlog.h"

Q_LOGGING_CATEGORY(playerLog, "camdesk.player")
