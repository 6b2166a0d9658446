/*
 * Stands in for a printer in tests: answers set beforehand come first, cancel ahead of failWith
 * and both ahead of the check for a widget; otherwise the page is kept as a job.
 */
#include "platform/fakes/FakePrinters.h"

#include "platform/PrintPage.h"

#include <QPdfWriter>
#include <QPixmap>
#include <QWidget>

namespace platform {

void FakePrinters::setCurrentIndex(int index) {
    if (index >= 0 && index < names.size())
        current = index;
}

Printers::Outcome FakePrinters::printWidget(QWidget* widget, const QString& documentName,
                                            QString* error) {
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return Outcome::Failed;
    };
    if (cancel)
        return Outcome::Cancelled;
    if (!failWith.isEmpty())
        return fail(failWith);
    if (!widget)
        return fail(QStringLiteral("there is nothing to print"));

    if (!pdfPath.isEmpty()) {
        QPdfWriter writer(pdfPath);
        writer.setPageOrientation(currentOrientation == kLandscape ? QPageLayout::Landscape
                                                                   : QPageLayout::Portrait);
        QString detail;
        if (!renderWidgetToPage(widget, &writer, &detail))
            return fail(detail);
    }
    // Reached only when the PDF, if one was asked for, has been rendered, so a failed rendering
    // leaves no job. value() gives an empty device name when current lies outside names.
    jobs.append(
        Job{names.value(current), currentOrientation, widget->grab().toImage(), documentName});
    return Outcome::Printed;
}

} // namespace platform
