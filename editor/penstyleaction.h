#ifndef PENSTYLEACTION_H
#define PENSTYLEACTION_H

#include <QWidgetAction>

class QComboBox;

// The line-style chooser shown inline in a "Line Properties" menu. Entry i selects the pen
// style i + 1 (solid to dash-dot-dot).
class PenStyleAction : public QWidgetAction
{
    Q_OBJECT

public:
    PenStyleAction(Qt::PenStyle style, QObject *parent);

    QComboBox *penStyleCombo;

signals:
    void PenStyleChanged(int index);

private slots:
    void penStyleComboChanged(int index);
};

#endif // PENSTYLEACTION_H
