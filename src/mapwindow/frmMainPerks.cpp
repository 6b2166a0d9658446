// The main window's perks items.

#include "mapwindow/frmMain.h"

void frmMain::perksCommand(const MenuTable::Entry& entry) {
    Q_UNUSED(entry);
}
