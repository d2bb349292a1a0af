#ifndef MAGDIALOG_H
#define MAGDIALOG_H

#include <QDialog>

class QDoubleValidator;
class Ui_MagnificationDlg;
struct MeasureContext;

// Calibration: the user types the real size of the feature that the calibration line was
// drawn over, and the dialog derives the magnification at which the line would measure
// that size. OK hands the magnification and the state of its check box back.
class MagDialog : public QDialog
{
    Q_OBJECT

public:
    // measuredLength is the calibration line's length in the context's unit. The outputs are
    // written only when the dialog is accepted.
    MagDialog(QWidget *parent, const MeasureContext *context, double measuredLength,
              float *magnification, bool *useAsCaptureMagnification);
    ~MagDialog() override;

private slots:
    void doChangeValue(const QString &text);
    void OkClicked();

private:
    QString magnificationText(double value) const;

    Ui_MagnificationDlg *ui;
    QDoubleValidator *validator;
    const MeasureContext *context;
    double measuredLength;
    float *magnification;
    bool *useAsCaptureMagnification;
};

#endif // MAGDIALOG_H
