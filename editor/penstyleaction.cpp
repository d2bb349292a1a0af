/*
 * Builds a combo box of five line styles for use inside a menu, and re-emits each change of row as
 * PenStyleChanged. The signal carries the row, not the Qt::PenStyle value, so a receiver adds one
 * to get the style.
 */
#include "penstyleaction.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QWidget>

PenStyleAction::PenStyleAction(Qt::PenStyle style, QObject *parent)
    : QWidgetAction(parent)
{
    auto *container = new QWidget;
    auto *layout = new QHBoxLayout(container);
    penStyleCombo = new QComboBox(container);
    layout->addWidget(penStyleCombo);

    const struct
    {
        const char *icon;
        const char *text;
    } entries[] = {
        {":/images/solid_style_pen.png", QT_TR_NOOP("Solid line")},
        {":/images/dash_style_pen.png", QT_TR_NOOP("Dash line")},
        {":/images/dot_style_pen.png", QT_TR_NOOP("Dot line")},
        {":/images/dash_dot_style_pen.png", QT_TR_NOOP("Dash dot line")},
        {":/images/dash_dot_dot_style_pen.png", QT_TR_NOOP("Dash dot dot line")},
    };
    for (const auto &entry : entries)
        penStyleCombo->addItem(QIcon(QString::fromLatin1(entry.icon)), tr(entry.text));
    // Qt::SolidLine is 1, so row 0 is solid, and the rows follow Qt's order up to dash-dot-dot.
    // Qt::NoPen (0) gives -1, which leaves no row selected.
    penStyleCombo->setCurrentIndex(int(style) - 1);

    // Connected only now, so that setting the starting style does not signal.
    connect(penStyleCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PenStyleAction::penStyleComboChanged);
    setDefaultWidget(container);
}

void PenStyleAction::penStyleComboChanged(int index)
{
    emit PenStyleChanged(index);
}
