// The main window's search commands, its search cache and its information
// window.

#include "mapwindow/frmMain.h"

#include "search/Finder.h"
#include "search/frmFind.h"
#include "search/frmInfo.h"

void frmMain::miFind_Click() {
    frmFind::showFor(this);
}

void frmMain::miFindAgain_Click() {
    // Continues after the last hit with the last text and mode; it never
    // wraps to the start.
    const int hit = FindEntity(gFindPos + 1, gFindText, gFindMode);
    if (hit < 0) {
        frmFind::NotFoundMessage(this, gFindText);
        return;
    }
    frmFind::Display(*this, hit);
    gFindPos = hit;
}

void frmMain::emptySearchCache() {
    EmptyFinder();
}

void frmMain::showInfoWindow() {
    frmInfo::showFor(this);
}
