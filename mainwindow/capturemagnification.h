#ifndef CAPTUREMAGNIFICATION_H
#define CAPTUREMAGNIFICATION_H

#include <QString>

class MagLineEdit;
class QLabel;
class QToolBar;
class QWidget;

// The capture magnification, the one photos are taken at, in the box at the tool bar's right
// end. The box reads "None" until it is clicked or the stored magnification changes; a click into
// a box that reads "None" offers the stored magnification, and what the box holds when it is left
// is stored, unless it is no magnification or more than a photo can hold. The label and the box
// are the window's widgets (the box a child of the window, the label of the tool bar). Owned by
// the main window (unique_ptr).
class CaptureMagnification
{
public:
    // window: the box's parent and that of the warning.
    CaptureMagnification(QToolBar *toolBar, QWidget *window);

    MagLineEdit *box() const;
    QString text() const;

    // The box shows the stored magnification: "None" below 1, else with two decimals.
    void showStored();
    // Stores text as the magnification when the box holds something other than "None"; what is
    // not a magnification of 1 or more, or is more than a photo can hold, is not stored, and the
    // box reads "None".
    void store(const QString &text);
    // A press into the box: when it reads "None" the user is told to calibrate first, and the
    // stored magnification is offered, or an empty box when there is none.
    void offerStored();
    // The label in the language now loaded.
    void retranslate();

private:
    QWidget *window;
    QLabel *magLabel;
    MagLineEdit *magEdit;
};

#endif // CAPTUREMAGNIFICATION_H
