// The main window's commands for printing, the extras and the about box.

#include "mapwindow/frmMain.h"

#include "extras/frmAbout.h"
#include "extras/frmExtras.h"
#include "extras/frmPrint.h"
#include "mapwindow/MapWindowGlobals.h"

#include <QAction>
#include <QDate>
#include <QWidget>

#include <utility>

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
    const std::pair<const QString*, const char*> regions[] = {{&DATA_HALVENOR, "mnuHalvenor"},
                                                              {&DATA_KELSTRAND, "mnuKelstrand"},
                                                              {&DATA_DURASHI, "mnuDurashi"},
                                                              {&DATA_ULMARAK, "mnuUlMarak"},
                                                              {&DATA_ancestors, "mnuancestors"}};
    QString region;
    // Matches the data file of the last view against each region. Without a match region stays
    // empty and AppTitle takes its place below. The caption is read from the menu action, so it is
    // the text the menu shows now.
    for (const auto& [data, menu] : regions) {
        if (*data == gLastView.Data)
            region = menuAction(QString::fromLatin1(menu))->text();
    }
    // "&" marks a menu's shortcut letter and is no part of the name: "&Map" becomes "Map".
    region.remove(QLatin1Char('&'));
    // A pack's caption may hold what a file name cannot.
    static const QString notInFileNames = QStringLiteral("/\\:*?\"<>|");
    // Each character is replaced one for one, so "A/B" becomes "A_B".
    for (QChar& c : region) {
        if (notInFileNames.contains(c) || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    region = region.trimmed();
    // Tested after trimming, so a caption of blanks alone also gives way to AppTitle.
    if (region.isEmpty())
        region = AppTitle;
    return region + QLatin1Char(' ') + QDate::currentDate().toString(Qt::ISODate);
}
