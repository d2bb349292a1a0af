#ifndef DESKTOPTRASH_H
#define DESKTOPTRASH_H

#include <QCoreApplication>
#include <QString>

// The desktop's trash, where the lists put the files they delete, so that a
// slip of the mouse can be undone from the file manager: the home trash, or on
// another drive that drive's own, laid out as the desktop's file managers
// read them. Safe to call from any thread.
class DesktopTrash
{
    Q_DECLARE_TR_FUNCTIONS(DesktopTrash)

public:
    // Moves the file into the trash of its user; false, with the reason, when
    // the trash cannot take it. The file is then where it was.
    static bool moveToTrash(const QString &path, QString *reason);
};

#endif // DESKTOPTRASH_H
