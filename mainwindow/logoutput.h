#ifndef LOGOUTPUT_H
#define LOGOUTPUT_H

// How the program prints its messages: the lines of its own categories (camdesk.*) as plain
// messages, as they read before they had a category; the categories are for choosing what is
// printed (QT_LOGGING_RULES). Messages of other categories, such as Qt's own, keep their
// category's name in front.
class LogOutput
{
public:
    // Once, at the start; the handler installed before it does the printing.
    static void install();
};

#endif // LOGOUTPUT_H
