/*
 * Puts the magnification label and box into the tool bar and ties the box to the stored setting.
 * showStored fills the box from the settings. store checks a typed value with PhotoResolution
 * before writing it back, and offerStored answers a press into a box that reads "None". Every text
 * is looked up in the MainWindow context.
 */
#include "capturemagnification.h"

#include "errorbox.h"
#include "globelsettings.h"
#include "maglineedit.h"
#include "photoresolution.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QToolBar>

namespace {

// The window's texts stay in its translation context.
QString noneText()
{
    return QCoreApplication::translate("MainWindow", "None");
}

} // namespace

CaptureMagnification::CaptureMagnification(QToolBar *toolBar, QWidget *window)
    : window(window)
    , magLabel(new QLabel(QCoreApplication::translate("MainWindow", "Magnification: ")))
    , magEdit(new MagLineEdit(window))
{
    magLabel->setBuddy(magEdit);
    magEdit->setFixedWidth(88);
    magEdit->setText(noneText());

    // The expanding spacer pushes the label and the box to the tool bar's right end.
    auto *spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    toolBar->addWidget(spacer);
    toolBar->addWidget(magLabel);
    toolBar->addWidget(magEdit);
}

MagLineEdit *CaptureMagnification::box() const
{
    return magEdit;
}

QString CaptureMagnification::text() const
{
    return magEdit->text();
}

void CaptureMagnification::showStored()
{
    magEdit->setText(GlobelSettings::instance()->magnificationText());
}

void CaptureMagnification::store(const QString &text)
{
    // The box decides whether anything is stored, the text argument what is stored. An empty box
    // or one reading "None" changes nothing.
    if (magEdit->text().isEmpty() || magEdit->text() == noneText())
        return;

    bool ok = false;
    const float magnification = text.toFloat(&ok);
    const PhotoResolution::MagnificationCheck check
        = PhotoResolution::checkMagnification(magnification);
    // "inf" converts, but no photo can carry an endless magnification.
    if (!ok || check == PhotoResolution::MagnificationCheck::Uncalibrated
        || check == PhotoResolution::MagnificationCheck::NotANumber) {
        magEdit->setText(noneText());
        return;
    }
    // The box is reset before the message, so a refused value never stays on show.
    if (check == PhotoResolution::MagnificationCheck::TooHigh) {
        magEdit->setText(noneText());
        ErrorBox::show(window, QCoreApplication::translate("MainWindow", "Magnification"),
                       PhotoResolution::tooHighMessage(magnification,
                                                       PhotoResolution::highestMagnification()));
        return;
    }
    // The only path that writes the setting.
    GlobelSettings::instance()->setSystemMagnification(magnification);
}

void CaptureMagnification::offerStored()
{
    if (magEdit->text() != noneText())
        return;

    QMessageBox::information(
        nullptr, QCoreApplication::translate("MainWindow", "Magnification"),
        QCoreApplication::translate("MainWindow",
                                    "To do measurement, please execute\ncalibration firstly, or "
                                    "confirm\nthat the current display magnification is "
                                    "suitable\nfor pictures to be taken!"));
    GlobelSettings *settings = GlobelSettings::instance();
    // Below 1 counts as no stored magnification, as it does for showStored.
    if (settings->systemMagnification >= 1) {
        magEdit->setText(settings->magnificationText());
    } else {
        QMessageBox::information(
            nullptr, QCoreApplication::translate("MainWindow", "Magnification"),
            QCoreApplication::translate("MainWindow", "No history magnification detected,\nplease "
                                                      "execute calibration firstly!"));
        // Empty rather than "None", so a later press asks nothing again, and store ignores the box
        // until something is typed.
        magEdit->setText(QString());
    }
}

void CaptureMagnification::retranslate()
{
    magLabel->setText(QCoreApplication::translate("MainWindow", "Magnification")
                      + QStringLiteral(": "));
}
