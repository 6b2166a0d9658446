// The main window's language command.

#include "mapwindow/frmMain.h"

void frmMain::mnuLanguage_Click() {
    Q_EMIT languageChooserRequested();
}
