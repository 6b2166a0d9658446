// The main window's side of the windows it opens: its commands that open
// them, each forwarded to its WindowServices, and the printing of its map.

#include "mapwindow/frmMain.h"

#include "mapwindow/MapWindowGlobals.h"
#include "mapwindow/MenuTable.h"
#include "mapwindow/RegionTable.h"
#include "mapwindow/WindowServices.h"

#include <QAction>
#include <QDate>
#include <QWidget>

void frmMain::miFind_Click() {
    windows_.openSearch(*this);
}

void frmMain::miFindAgain_Click() {
    windows_.findAgain(*this);
}

void frmMain::mnuLanguage_Click() {
    windows_.openLanguageChooser(*this);
}

void frmMain::miPrint_Click() {
    windows_.openPrint(*this);
}

void frmMain::mnuExtras_Click() {
    windows_.openExtras(*this);
}

void frmMain::miAbout_Click() {
    windows_.openAbout(*this);
}

void frmMain::perksCommand(const MenuTable::Entry& entry) {
    const RegionTable::Region* region = RegionTable::find(entry.map);
    if (!region || !RegionTable::teachesPerks(*region))
        return;
    windows_.openPerkBrowser(*this, dataPath(entry.map));
}

void frmMain::emptySearchCache() {
    windows_.emptySearchCache();
}

void frmMain::showInfoWindow() {
    windows_.openInformation(*this);
}

platform::Printers::Outcome frmMain::PrintForm(QString* error) {
    // The client area as shown: map, markers, labels and header.
    return platform::Printers::instance().printWidget(centralWidget(), printName(), error);
}

QString frmMain::printName() const {
    QString region;
    for (const RegionTable::Region& shown : RegionTable::regions()) {
        if (dataPath(shown.map) == gLastView.Data) {
            region = menuAction(QString::fromLatin1(shown.menu))->text();
            break;
        }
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
