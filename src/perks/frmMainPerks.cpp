// The main window's perks items.

#include "mapwindow/frmMain.h"

#include "mapwindow/MenuTable.h"
#include "perks/PerksGlobals.h"
#include "perks/frmPerks.h"

void frmMain::perksCommand(const MenuTable::Entry& entry) {
    switch (entry.map) {
    case MenuTable::Map::Halvenor:
        gPerksDataFile = DATA_HALVENOR;
        break;
    case MenuTable::Map::Kelstrand:
        gPerksDataFile = DATA_KELSTRAND;
        break;
    case MenuTable::Map::Durashi:
        gPerksDataFile = DATA_DURASHI;
        break;
    default:
        return; // the small maps teach no perks
    }
    frmPerks::showFor(this);
}
