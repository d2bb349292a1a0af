#ifndef ERRORBOX_H
#define ERRORBOX_H

#include <QMessageBox>
#include <QString>

class QWidget;

// How the program tells the user that something failed: a warning box over parent (a window
// of its own without one), titled with what failed, with one button. Boxes whose kind, parent
// and title are laid down for their place are made there as they stand.
class ErrorBox
{
public:
    // Shows the box and returns once the user has closed it.
    static void show(QWidget *parent, const QString &title, const QString &text,
                     QMessageBox::StandardButton button = QMessageBox::Ok);
    // The box, not shown yet, for a report that must not hold up its window: open() it
    // (window-modal, returns at once). A child of parent that deletes itself when closed.
    static QMessageBox *make(QWidget *parent, const QString &title,
                             const QString &text = QString());
};

#endif // ERRORBOX_H
