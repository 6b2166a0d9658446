/*
 * Lets the user pick a printer and an orientation, then has the main window print itself. The
 * constructor builds the controls with German texts; Form_Load fills the printer list and swaps
 * the texts when another language is in effect. The choice of printer goes to the shared Printers
 * object as soon as it is made, the orientation only when Print is pressed. PrintForm then uses
 * that shared state, and its outcome decides whether the window closes.
 */
#include "extras/frmPrint.h"

#include "controls/DesignFont.h"
#include "controls/ToolWindow.h"
#include "controls/Twips.h"
#include "mapwindow/MapOperations.h"
#include "platform/MessageBoxes.h"
#include "platform/Printers.h"
#include "support/Language.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Client area and controls in twips.
constexpr int kWidth = 4815;
// Twips count 1440 to the inch, so at 96 dpi this client area of 4815 by 3420 is 321 by 228
// pixels.
constexpr int kHeight = 3420;

// The key is looked up in the pack's frmPrint section; the English text is handed over as the
// default.
QString packText(const char* key, const char* englishDefault) {
    return LanguageText(QStringLiteral("frmPrint"), QString::fromLatin1(key),
                        QString::fromLatin1(englishDefault));
}

} // namespace

frmPrint::frmPrint(MapOperations* main, QWidget* parent) : QDialog(parent), main_(main) {
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(QStringLiteral("Karte Drucken"));
    setFont(DesignFont(8, false));
    ToolWindow::setUp(this, kWidth, kHeight);

    // The banner: the title strip of the start picture.
    imgBanner = new QLabel(this);
    imgBanner->setObjectName(QStringLiteral("imgBanner"));
    // The copy takes rows 40 to 239 over the picture's full width. Scaled contents then stretch
    // that strip to the label without keeping its proportions.
    const QPixmap start(QStringLiteral(":/start.jpg"));
    imgBanner->setPixmap(start.copy(0, 40, start.width(), 200));
    imgBanner->setScaledContents(true);
    imgBanner->setGeometry(Twips::toPixels(0, 0, kWidth, 1020));

    lblPrinters = new QLabel(QStringLiteral("Drucker:"), this);
    lblPrinters->setObjectName(QStringLiteral("lblPrinters"));
    lblPrinters->setGeometry(Twips::toPixels(120, 1200, 4575, 255));

    cboPrinters = new QComboBox(this);
    cboPrinters->setObjectName(QStringLiteral("cboPrinters"));
    cboPrinters->setGeometry(Twips::toPixels(120, 1470, 4575, 330));

    rbQuerformat = new QRadioButton(QStringLiteral("&Querformat"), this);
    rbQuerformat->setObjectName(QStringLiteral("rbQuerformat"));
    rbQuerformat->setGeometry(Twips::toPixels(120, 1980, 2175, 285));
    // Radio buttons with the same parent exclude each other, so checking this one makes landscape
    // the default and one of the two stays checked.
    rbQuerformat->setChecked(true);

    rbHochformat = new QRadioButton(QStringLiteral("&Hochformat"), this);
    rbHochformat->setObjectName(QStringLiteral("rbHochformat"));
    rbHochformat->setGeometry(Twips::toPixels(2400, 1980, 2175, 285));

    btnPrint = new QPushButton(QStringLiteral("&Drucken"), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnPrint->setGeometry(Twips::toPixels(1920, 2820, 1335, 375));
    btnPrint->setDefault(true);

    btnCancel = new QPushButton(QStringLiteral("&Abbrechen"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(Twips::toPixels(3360, 2820, 1335, 375));

    // The signal activated comes only from a choice by the user, not from setCurrentIndex, so
    // Form_Load has to call the slot itself.
    connect(cboPrinters, &QComboBox::activated, this, &frmPrint::cboPrinters_Click);
    connect(btnPrint, &QPushButton::clicked, this, &frmPrint::btnPrint_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmPrint::btnCancel_Click);
}

// main must not be null here, since its ownerWindow() is called at once.
void frmPrint::showFor(MapOperations* main) {
    ToolWindow::showNew<frmPrint>(main, main->ownerWindow());
}

void frmPrint::Form_Load() {
    platform::Printers& printers = platform::Printers::instance();
    cboPrinters->addItems(printers.deviceNames());
    // The first printer of the collection becomes the current one.
    cboPrinters->setCurrentIndex(0);
    // Passes the preselected printer on to Printers. With no printers the combo box index stays -1
    // and the slot does nothing.
    cboPrinters_Click();
    if (!GermanInEffect()) {
        setWindowTitle(packText("caption", "Print"));
        lblPrinters->setText(packText("label", "Printers"));
        rbQuerformat->setText(packText("optionlandscape", "Landscape"));
        rbHochformat->setText(packText("optionportrait", "Portrait"));
        btnPrint->setText(packText("buttonprint", "Print"));
        btnCancel->setText(packText("buttoncancel", "Cancel"));
    }
}

void frmPrint::cboPrinters_Click() {
    // An index of -1 means an empty list; the current printer is then left as it is.
    if (cboPrinters->currentIndex() >= 0)
        platform::Printers::instance().setCurrentIndex(cboPrinters->currentIndex());
}

void frmPrint::btnPrint_Click() {
    // The orientation has to be set before PrintForm, which prints through the same Printers
    // object.
    platform::Printers& printers = platform::Printers::instance();
    if (rbQuerformat->isChecked())
        printers.setOrientation(platform::Printers::kLandscape);
    else if (rbHochformat->isChecked())
        printers.setOrientation(platform::Printers::kPortrait);

    // Filled by PrintForm when it has a reason to give. Without a main window the outcome is
    // Failed and this stays empty, so the message shows only its first sentence.
    QString error;
    const platform::Printers::Outcome outcome =
        main_ ? main_->PrintForm(&error) : platform::Printers::Outcome::Failed;
    if (outcome == platform::Printers::Outcome::Cancelled)
        return; // no file chosen for the PDF: the window stays for another try
    if (outcome == platform::Printers::Outcome::Failed) {
        // Say so rather than close as if the map had been printed.
        const QString printer = cboPrinters->currentText();
        const QString text =
            GermanInEffect()
                ? QStringLiteral("Die Karte konnte nicht auf \"%1\" gedruckt werden.").arg(printer)
                : QStringLiteral("The map could not be printed on \"%1\".").arg(printer);
        // The reason is appended after arg() has run, so a percent sign in it is not taken for a
        // placeholder.
        platform::MessageBoxes::instance().show(
            this, platform::MessageBoxes::Icon::Critical, windowTitle(),
            error.isEmpty() ? text : text + QStringLiteral("\r\n\r\n") + error);
        return;
    }
    // Reached only when the outcome is neither Cancelled nor Failed.
    accept();
}

void frmPrint::btnCancel_Click() {
    reject();
}
