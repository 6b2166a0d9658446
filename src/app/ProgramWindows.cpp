/*
 * Passes the main window's requests on to the search, perk, language and extras code, so the main
 * window depends on WindowServices alone. The class has no fields; the open calls hand over the
 * caller as MapOperations instead.
 */
#include "app/ProgramWindows.h"

#include "extras/frmAbout.h"
#include "extras/frmExtras.h"
#include "extras/frmPrint.h"
#include "language/frmLang.h"
#include "perks/frmPerks.h"
#include "search/Finder.h"
#include "search/frmFind.h"
#include "search/frmInfo.h"

void ProgramWindows::emptySearchCache() {
    // Takes no argument, so the call cannot be limited to one main window.
    EmptyFinder();
}

void ProgramWindows::openSearch(MapOperations& main) {
    frmFind::showFor(&main);
}

void ProgramWindows::openInformation(MapOperations& main) {
    frmInfo::showFor(&main);
}

void ProgramWindows::openPerkBrowser(MapOperations& main, const QString& dataFile) {
    frmPerks::showFor(&main, dataFile);
}

void ProgramWindows::openLanguageChooser(MapOperations& main) {
    frmLang::showFor(&main);
}

void ProgramWindows::openPrint(MapOperations& main) {
    frmPrint::showFor(&main);
}

void ProgramWindows::openExtras(MapOperations& main) {
    frmExtras::showFor(&main);
}

void ProgramWindows::openAbout(MapOperations& main) {
    frmAbout::showFor(&main);
}

void ProgramWindows::findAgain(MapOperations& main) {
    // Bypasses showFor, which openSearch uses.
    frmFind::findAgain(main);
}
