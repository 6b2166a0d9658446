// The main window's commands for printing, the extras and the about box.

#include "mapwindow/frmMain.h"

#include "extras/frmAbout.h"
#include "extras/frmExtras.h"
#include "extras/frmPrint.h"
#include "mapwindow/MapWindowGlobals.h"
#include "mapwindow/RegionTable.h"

#include <QAction>
#include <QDate>
#include <QWidget>

void frmMain::miPrint_Click() {
    frmPrint::showFor(this);
}

void frmMain::mnuExtras_Click() {
    frmExtras::showFor(this);
}

void frmMain::miAbout_Click() {
    frmAbout::showFor(this);
}

// Only the central widget goes to the printer, so the window frame and the menu bar stay off the
// page. The outcome and the error text pass through unchanged for the caller to judge.
platform::Printers::Outcome frmMain::PrintForm(QString* error) {
    // The client area as shown: map, markers, labels and header.
    return platform::Printers::instance().printWidget(centralWidget(), printName(), error);
}

QString frmMain::printName() const {
    QString region;
    for (const RegionTable::Region& shown : RegionTable::regions()) {
        if (dataPath(shown.map) == gLastView.Data)
            region = menuAction(QString::fromLatin1(shown.menu))->text();
    }
    region.remove(QLatin1Char('&'));
    // A pack's caption may hold what a file name cannot.
    static const QString notInFileNames = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : region) {
        if (notInFileNames.contains(c) || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    region = region.trimmed();
    if (region.isEmpty())
        region = AppTitle;
    return region + QLatin1Char(' ') + QDate::currentDate().toString(Qt::ISODate);
}
