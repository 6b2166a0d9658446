/*
 * Resets the globals of the windows opened from the main window, then those of the main window and
 * the layers below it.
 */
#include "ProgramState.h"

#include "MainWindowState.h"

#include "extras/AboutGlobals.h"
#include "language/frmLang.h"
#include "perks/PerksGlobals.h"
#include "search/Finder.h"

void resetProgramState() {
    resetAboutGlobals();
    resetPerksGlobals();
    resetFinderForTests();
    resetLanguageChooserForTests();
    resetMainWindowState();
}
