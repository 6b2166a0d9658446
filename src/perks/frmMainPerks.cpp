// The main window's perks items.

#include "mapwindow/frmMain.h"

#include "mapwindow/MenuTable.h"
#include "mapwindow/RegionTable.h"
#include "perks/PerksGlobals.h"
#include "perks/frmPerks.h"

void frmMain::perksCommand(const MenuTable::Entry& entry) {
    const RegionTable::Region* region = RegionTable::find(entry.map);
    // The null test must come first, since teachesPerks takes the region by reference; a region
    // without perk teachers opens no browser.
    if (!region || !RegionTable::teachesPerks(*region))
        return;
    gPerksDataFile = dataPath(entry.map);
    frmPerks::showFor(this);
}
