#ifndef PENWIDTHACTION_H
#define PENWIDTHACTION_H

#include <QWidgetAction>

class QSpinBox;

// The line-width chooser (1 to 8) shown inline in a "Line Properties" menu.
class PenWidthAction : public QWidgetAction
{
    Q_OBJECT

public:
    PenWidthAction(int width, QObject *parent);

    QSpinBox *penWidthSpin;

signals:
    void PenWidthChanged(int width);

private slots:
    void penWidthSpinChanged(int width);
};

#endif // PENWIDTHACTION_H
