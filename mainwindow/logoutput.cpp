/*
 * Installs a message handler that passes messages of categories starting with "camdesk." to the
 * previously installed handler relabelled as "default", and all other messages to it unchanged.
 */
#include "logoutput.h"

#include <QtGlobal>

#include <cstring>

namespace {

QtMessageHandler printer = nullptr;

void printPlain(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static const char own[] = "camdesk.";
    // The size minus one leaves the terminating null out, so the test matches a prefix.
    if (context.category && std::strncmp(context.category, own, sizeof own - 1) == 0) {
        // The message patterns leave the category "default" out.
        const QMessageLogContext plain(context.file, context.line, context.function, "default");
        printer(type, plain, message);
        return;
    }
    printer(type, context, message);
}

} // namespace

void LogOutput::install()
{
    printer = qInstallMessageHandler(&printPlain);
}
