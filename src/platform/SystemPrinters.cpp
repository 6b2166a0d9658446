/*
 * Prints a widget on a system printer or into a PDF file. deviceNames() asks the system anew on
 * each call and puts the PDF entry last; current_ is an index into that list. printWidget()
 * settles the index, sets up a QPrinter, has the user choose a path for the PDF entry and leaves
 * the painting to renderWidgetToPage().
 */
#include "platform/SystemPrinters.h"

#include "platform/PrintPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QWidget>

#include <utility>

namespace platform {

namespace {

QString askForPdfPath(QWidget* parent, const QString& suggestedPath) {
    QString path = QFileDialog::getSaveFileName(parent, SystemPrinters::pdfDialogTitle(),
                                                suggestedPath, QStringLiteral("PDF (*.pdf)"));
    // "plan" becomes "plan.pdf" and "plan.PDF" stays. A cancelled dialog's empty path must stay
    // empty, as printWidget() takes that for a cancel.
    if (!path.isEmpty() && !path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QLatin1String(".pdf");
    return path;
}

QPageLayout::Orientation pageOrientation(int orientation) {
    return orientation == Printers::kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The document's name in the user's documents folder (the home folder when
// there is none).
QString suggestedPdfPath(const QString& documentName) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(documentName + QStringLiteral(".pdf"));
}

} // namespace

QString SystemPrinters::pdfDialogTitle() {
    // The context and the English text together are the lookup key; when no installed translator
    // has them, the English text is shown.
    return QCoreApplication::translate("QPrintDialog", "Print to File (PDF)");
}

SystemPrinters::SystemPrinters() : SystemPrinters(askForPdfPath) {
}

SystemPrinters::SystemPrinters(PdfPathChooser chooser) : choosePdfPath_(std::move(chooser)) {
}

QStringList SystemPrinters::deviceNames() {
    QStringList names = QPrinterInfo::availablePrinterNames();
    names.append(kPdfPrinterName);
    return names;
}

void SystemPrinters::setCurrentIndex(int index) {
    // With two system printers 0 to 2 are valid, 2 being the PDF entry. Any other index is ignored
    // and the earlier choice stays.
    if (index >= 0 && index < deviceNames().size())
        current_ = index;
}

void SystemPrinters::setOrientation(int orientation) {
    if (orientation == kPortrait || orientation == kLandscape)
        orientation_ = orientation;
}

Printers::Outcome SystemPrinters::printWidget(QWidget* widget, const QString& documentName,
                                              QString* error) {
    // Read once, so that the index, the name and the test for the last place agree. The list is
    // never empty, because the PDF entry is always added, so falling back to 0 is valid.
    const QStringList names = deviceNames();
    // Printers may have gone since the index was chosen; the first one then.
    // The PDF printer is known by its place, as a system printer may be
    // called "PDF" too.
    const qsizetype index = current_ < names.size() ? current_ : 0;
    const QString name = names.at(index);

    QPrinter printer(QPrinter::HighResolution);
    if (index == names.size() - 1) {
        const QString path =
            choosePdfPath_ ? choosePdfPath_(widget, suggestedPdfPath(documentName)) : QString();
        if (path.isEmpty())
            return Outcome::Cancelled;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
    } else {
        printer.setPrinterName(name);
    }
    printer.setDocName(documentName);
    // Must come before the rendering, which fits the widget to the page's width and height as they
    // are then.
    printer.setPageOrientation(pageOrientation(orientation_));

    QString detail;
    if (!renderWidgetToPage(widget, &printer, &detail)) {
        // One arg() call with both texts fills the places in a single pass, so a "%2" inside a
        // printer's name is not replaced.
        if (error)
            *error = QObject::tr("Printing on \"%1\" failed: %2").arg(name, detail);
        return Outcome::Failed;
    }
    return Outcome::Printed;
}

} // namespace platform
