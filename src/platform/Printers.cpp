#include "platform/Printers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QPageLayout>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QWidget>

#include <utility>

namespace platform {

namespace {

using PrintersSeam = Seam<Printers, SystemPrinters>;

QString askForPdfPath(QWidget* parent, const QString& suggestedPath) {
    QString path = QFileDialog::getSaveFileName(parent, SystemPrinters::pdfDialogTitle(),
                                                suggestedPath, QStringLiteral("PDF (*.pdf)"));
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
    return QCoreApplication::translate("QPrintDialog", "Print to File (PDF)");
}

const QString SystemPrinters::kPdfPrinterName = QStringLiteral("PDF");

Printers& Printers::instance() {
    return PrintersSeam::get();
}
void Printers::install(Printers* printers) {
    PrintersSeam::install(printers);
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
    if (index >= 0 && index < deviceNames().size())
        current_ = index;
}

void SystemPrinters::setOrientation(int orientation) {
    if (orientation == kPortrait || orientation == kLandscape)
        orientation_ = orientation;
}

Printers::Outcome SystemPrinters::printWidget(QWidget* widget, const QString& documentName,
                                              QString* error) {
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
    printer.setPageOrientation(pageOrientation(orientation_));

    QString detail;
    if (!renderWidgetToPage(widget, &printer, &detail)) {
        if (error)
            *error = QObject::tr("Printing on \"%1\" failed: %2").arg(name, detail);
        return Outcome::Failed;
    }
    return Outcome::Printed;
}

QRectF fitCentred(const QSizeF& content, const QRectF& area) {
    if (content.isEmpty() || area.isEmpty())
        return {};
    const QSizeF size = content.scaled(area.size(), Qt::KeepAspectRatio);
    QRectF placed(QPointF(), size);
    placed.moveCenter(area.center());
    return placed;
}

bool renderWidgetToPage(QWidget* widget, QPagedPaintDevice* page, QString* error) {
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    if (!widget)
        return fail(QObject::tr("there is nothing to print"));
    if (!page)
        return fail(QObject::tr("there is no page to print on"));

    const QPixmap shot = widget->grab();
    QPainter painter;
    if (!painter.begin(page))
        return fail(QObject::tr("the page could not be painted on"));
    // The painter's origin is the printable area's corner, in device pixels.
    const QRectF area(0, 0, page->width(), page->height());
    const QRectF target = fitCentred(QSizeF(shot.size()), area);
    if (!target.isEmpty()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, shot, QRectF(shot.rect()));
    }
    if (!painter.end())
        return fail(QObject::tr("the page could not be finished"));
    return true;
}

} // namespace platform
