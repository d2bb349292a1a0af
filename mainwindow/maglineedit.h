#ifndef MAGLINEEDIT_H
#define MAGLINEEDIT_H

#include <QLineEdit>

// The tool bar's magnification box: a line edit that reports a press into it
// (true) and the loss of its focus (false), so that the window can offer the
// stored magnification and apply what the user typed.
class MagLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit MagLineEdit(QWidget *parent = nullptr);
    ~MagLineEdit() override;

signals:
    void focussed(bool hasFocus);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

#endif // MAGLINEEDIT_H
