// The main window's language command.

#include "mapwindow/frmMain.h"

#include "language/frmLang.h"

void frmMain::mnuLanguage_Click() {
    frmLang::showFor(this);
}
