#include "magdialog.h"

#include "editstyle.h"
#include "errorbox.h"
#include "measurecontext.h"
#include "photoresolution.h"
#include "ui_magdialog.h"

#include <QDialogButtonBox>
#include <QDoubleValidator>

namespace {

// Metres in one of a length unit; 0 for a unit that is no length.
double metresPer(int unit)
{
    switch (unit) {
    case UnitMM:
        return 0.001;
    case UnitCM:
        return 0.01;
    case UnitInch:
        return 0.0254;
    default:
        return 0.0;
    }
}

} // namespace

MagDialog::MagDialog(QWidget *parent, const MeasureContext *context, double measuredPixels,
                     float *magnification, bool *useAsCaptureMagnification)
    : QDialog(parent)
    , ui(new Ui_MagnificationDlg)
    , validator(new QDoubleValidator(0.1, 3000, 2, this))
    , context(context)
    , measuredPixels(measuredPixels)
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
    // Also the way out where OK cannot be pressed; Qt's own text, in the user's language.
    connect(ui->cancelButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (metresPer(context->measureStyle->unit) == 0.0) {
        ui->UnitLabel->setWordWrap(true);
        ui->UnitLabel->setText(ui->UnitLabel->text() + QLatin1Char(' ')
                               + tr("A size in pixels gives no magnification: choose mm, cm or "
                                    "inch under Set Units, then calibrate."));
        ui->AdjustEdit->setEnabled(false);
        ui->okButton->setEnabled(false);
        // The form's height has no room for a second line of the label.
        resize(width(), qMax(height(), layout()->totalHeightForWidth(width())));
    }
}

MagDialog::~MagDialog()
{
    delete ui;
}

QString MagDialog::magnificationText(double value) const
{
    // Not a number and infinity (a zero size, a line of no length) read as no calibration.
    const PhotoResolution::MagnificationCheck check = PhotoResolution::checkMagnification(value);
    if (check == PhotoResolution::MagnificationCheck::Uncalibrated
        || check == PhotoResolution::MagnificationCheck::NotANumber)
        return tr("None");
    return QString::number(value, 'f', 2);
}

void MagDialog::doChangeValue(const QString &text)
{
    // The validator reads the size in the user's locale, so the size is read in it too.
    const double actual = validator->locale().toDouble(text);
    // At magnification 1 a pixel is one screen dot: the line's pixels over the pixels that the
    // actual size takes on the screen.
    const double screenPixels
        = actual * metresPer(context->measureStyle->unit) * context->screenDotsPerMeter();
    ui->MagEdit->setText(magnificationText(measuredPixels / screenPixels));
}

void MagDialog::OkClicked()
{
    const float value = ui->MagEdit->text().toFloat();
    if (PhotoResolution::checkMagnification(value)
        == PhotoResolution::MagnificationCheck::TooHigh) {
        ErrorBox::show(
            this, windowTitle(),
            PhotoResolution::tooHighMessage(value, PhotoResolution::highestMagnification())
                + QLatin1Char('\n') + tr("Please check the actual dimension."));
        return;
    }
    *magnification = value;
    *useAsCaptureMagnification = ui->useMag->isChecked();
    accept();
}
