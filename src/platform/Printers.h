#pragma once

#include "platform/Seam.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace platform {

// The printers collection and the process-wide current printer. The
// collection is the system's printers in their order, then a "PDF" printer
// that writes a PDF file chosen in a save dialog, so it is never empty.
class Printers {
public:
    static constexpr int kPortrait = 1;
    static constexpr int kLandscape = 2;

    enum class Outcome { Printed, Cancelled, Failed };

    virtual ~Printers() = default;

    virtual QStringList deviceNames() = 0;
    virtual int currentIndex() = 0; // into deviceNames()
    virtual void setCurrentIndex(int index) = 0;
    virtual int orientation() = 0; // kPortrait or kLandscape
    virtual void setOrientation(int orientation) = 0;

    // Prints what the widget shows on the screen as one page on the current
    // printer, scaled to fit the page with its proportions kept. The document
    // name names the print job (and the PDF file it suggests). On failure
    // error names what went wrong.
    virtual Outcome printWidget(QWidget* widget, const QString& documentName, QString* error) = 0;

    static Printers& instance();
    static void install(Printers* printers);
};

class SystemPrinters : public Printers {
public:
    static const QString kPdfPrinterName; // "PDF"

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

// Renders the widget as shown, scaled to fit the paint device's page rect
// with its proportions kept and centred. Shared by the real printers and the
// tests that print to a PDF file.
bool renderWidgetToPage(QWidget* widget, QPagedPaintDevice* page, QString* error);

// Where content of the given size lands in area: as large as fits with its
// proportions kept, centred. Empty for empty content.
QRectF fitCentred(const QSizeF& content, const QRectF& area);

} // namespace platform
