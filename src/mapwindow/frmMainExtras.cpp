// The main window's commands for printing, the extras and the about box.

#include "mapwindow/frmMain.h"

#include "extras/frmAbout.h"
#include "extras/frmExtras.h"
#include "extras/frmPrint.h"

#include <QWidget>

void frmMain::miPrint_Click() {
    frmPrint::showFor(this);
}

void frmMain::mnuExtras_Click() {
    frmExtras::showFor(this);
}

void frmMain::miAbout_Click() {
    frmAbout::showFor();
}

platform::Printers::Outcome frmMain::PrintForm(QString* error) {
    // The client area as shown: map, markers, labels and header.
    return platform::Printers::instance().printWidget(centralWidget(), error);
}
