#ifndef MAGDIALOG_H
#define MAGDIALOG_H

#include <QDialog>

class QDoubleValidator;
class Ui_MagnificationDlg;
struct MeasureContext;

// Calibration: the user types the real size of the feature that the calibration line was
// drawn over, and the dialog derives the magnification at which the line would measure
// that size, whatever the picture's magnification was. OK hands the magnification and the
// state of its check box back. A size needs a length unit: in pixels nothing is calibrated.
class MagDialog : public QDialog
{
    Q_OBJECT

public:
    // measuredPixels is the calibration line's length in picture pixels. The outputs are
    // written only when the dialog is accepted.
    MagDialog(QWidget *parent, const MeasureContext *context, double measuredPixels,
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
    double measuredPixels;
    float *magnification;
    bool *useAsCaptureMagnification;
};

#endif // MAGDIALOG_H
