#pragma once

#include "platform/Seam.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

// The printers collection and the process-wide current printer. The
// collection is the system's printers in their order, then a "PDF" printer
// that writes a PDF file chosen in a save dialog. The real collection comes
// from the print module, loaded on first use (LoadedPrinters).
class Printers {
public:
    static inline const QString kPdfPrinterName = QStringLiteral("PDF");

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

} // namespace platform
