#pragma once

#include "platform/Printers.h"

#include <functional>

namespace platform {

// The system's printers through Qt's print support, then the PDF printer. It
// lives in the print module, so that the program loads print support only
// when it prints.
class SystemPrinters : public Printers {
public:
    // Asks for the PDF file to write, offering the suggested path; empty when
    // the user cancels. Tests pass one that answers without a dialog.
    using PdfPathChooser = std::function<QString(QWidget* parent, const QString& suggestedPath)>;

    // The save dialog's title, in Qt's own words, so that Qt's translations
    // give it in the user's language.
    static QString pdfDialogTitle();

    SystemPrinters(); // a modal save dialog
    explicit SystemPrinters(PdfPathChooser chooser);

    QStringList deviceNames() override;
    int currentIndex() override { return current_; }
    void setCurrentIndex(int index) override;
    int orientation() override { return orientation_; }
    void setOrientation(int orientation) override;
    Outcome printWidget(QWidget* widget, const QString& documentName, QString* error) override;

private:
    PdfPathChooser choosePdfPath_;
    int current_ = 0;
    int orientation_ = kPortrait;
};

} // namespace platform
