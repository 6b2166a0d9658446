// The main window's search commands.

#include "mapwindow/frmMain.h"

void frmMain::miFind_Click() {
}

void frmMain::miFindAgain_Click() {
}
