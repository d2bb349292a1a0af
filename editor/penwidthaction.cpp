/*
 * Builds a spin box for a line width of 1 to 8, with a label beside it, for use inside a menu, and
 * re-emits each value change as PenWidthChanged.
 */
#include "penwidthaction.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QWidget>

PenWidthAction::PenWidthAction(int width, QObject *parent)
    : QWidgetAction(parent)
{
    auto *container = new QWidget;
    auto *layout = new QHBoxLayout(container);
    penWidthSpin = new QSpinBox(container);
    penWidthSpin->setRange(1, 8);
    penWidthSpin->setFixedWidth(32);
    // A width outside 1 to 8 is clamped by the spin box, so the shown value may differ from the
    // style's own width.
    penWidthSpin->setValue(width);
    layout->addWidget(penWidthSpin);
    layout->addWidget(new QLabel(tr("Line Width"), container));

    // Connected only now, so that setting the starting width does not signal.
    connect(penWidthSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &PenWidthAction::penWidthSpinChanged);
    setDefaultWidget(container);
}

void PenWidthAction::penWidthSpinChanged(int width)
{
    emit PenWidthChanged(width);
}
