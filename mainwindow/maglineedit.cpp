/*
 * Line edit that signals true after each mouse press into it and false after each loss of focus;
 * gaining focus alone signals nothing.
 */
#include "maglineedit.h"

MagLineEdit::MagLineEdit(QWidget *parent)
    : QLineEdit(parent)
{ }

MagLineEdit::~MagLineEdit() = default;

void MagLineEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    emit focussed(true);
}

void MagLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
}

void MagLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    emit focussed(false);
}
