#pragma once

#include "platform/Printers.h"

#include <QImage>
#include <QList>

namespace platform {

// A printers collection of chosen names; printWidget() keeps each page as an
// image (and writes it to pdfPath when set) instead of printing.
class FakePrinters : public Printers {
public:
    struct Job {
        QString device;
        int orientation = kPortrait;
        QImage page; // the widget as shown on the screen
        QString documentName;
    };

    QStringList deviceNames() override { return names; }
    int currentIndex() override { return current; }
    void setCurrentIndex(int index) override;
    int orientation() override { return currentOrientation; }
    void setOrientation(int orientation) override { currentOrientation = orientation; }
    Outcome printWidget(QWidget* widget, const QString& documentName, QString* error) override;

    QStringList names{QStringLiteral("Fake Printer"), kPdfPrinterName};
    int current = 0;
    int currentOrientation = kPortrait;

    // What the next prints do: a failure text makes them fail with it, cancel
    // answers as if the user cancelled the PDF save dialog.
    QString failWith;
    bool cancel = false;
    QString pdfPath; // when set, each page is also written there as a PDF

    QList<Job> jobs;
};

} // namespace platform
