#include "magdialog.h"

#include "editstyle.h"
#include "measurecontext.h"
#include "photoresolution.h"
#include "ui_magdialog.h"

#include <QDoubleValidator>
#include <QMessageBox>

#include <cmath>

namespace {

// An uncalibrated picture is measured at thirty times its pixels per metre (see
// MeasureContext), whatever magnification below 1 it has.
const double uncalibratedFactor = 30.0;

} // namespace

MagDialog::MagDialog(QWidget *parent, const MeasureContext *context, double measuredLength,
                     float *magnification, bool *useAsCaptureMagnification)
    : QDialog(parent)
    , ui(new Ui_MagnificationDlg)
    , validator(new QDoubleValidator(0.1, 3000, 2, this))
    , context(context)
    , measuredLength(measuredLength)
    , magnification(magnification)
    , useAsCaptureMagnification(useAsCaptureMagnification)
{
    ui->setupUi(this);
    ui->UnitLabel->setText(tr("Unit:") + QLatin1Char('(')
                           + unitNames.at(context->measureStyle->unit) + QLatin1Char(')'));
    ui->MagEdit->setText(magnificationText(float(context->magnification)));
    ui->AdjustEdit->setValidator(validator);
    connect(ui->AdjustEdit, &QLineEdit::textChanged, this, &MagDialog::doChangeValue);
    connect(ui->okButton, &QPushButton::clicked, this, &MagDialog::OkClicked);
}

MagDialog::~MagDialog()
{
    delete ui;
}

QString MagDialog::magnificationText(double value) const
{
    // Not a number and infinity (a zero size, a line of no length) read as no calibration.
    if (!(std::isfinite(value) && value >= 1.0))
        return tr("None");
    return QString::number(value, 'f', 2);
}

void MagDialog::doChangeValue(const QString &text)
{
    // The validator reads the size in the user's locale, so the size is read in it too.
    const double actual = validator->locale().toDouble(text);
    const double ratio = measuredLength / actual;
    const double factor
        = context->magnification >= 1.0 ? context->magnification : uncalibratedFactor;
    ui->MagEdit->setText(magnificationText(ratio * factor));
}

void MagDialog::OkClicked()
{
    const float value = ui->MagEdit->text().toFloat();
    const double highest = PhotoResolution::maxMagnification(context->screenDotsPerMeter());
    // As a float, as it is stored: the highest value itself is taken.
    if (value > static_cast<float>(highest)) {
        QMessageBox::warning(this, windowTitle(),
                             PhotoResolution::tooHighMessage(value, highest) + QLatin1Char('\n')
                                 + tr("Please check the actual dimension."));
        return;
    }
    *magnification = value;
    *useAsCaptureMagnification = ui->useMag->isChecked();
    accept();
}
