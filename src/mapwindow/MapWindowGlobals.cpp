/*
 * Defines the settings and the last-view state that the windows share; a variable added here also
 * needs its line in resetMapWindowGlobals() to start fresh.
 */
#include "mapwindow/MapWindowGlobals.h"

QString gIniFile;
QString gExtrasFolder;
QString gPicsFolder;
QString gLangFolder;
QString gNoExtras;
QString gNoLang;
QString gEdition;
QString gInfoButtonToolTip;
LastView gLastView;
bool gNoLabel = false;

void resetMapWindowGlobals() {
    gIniFile.clear();
    gExtrasFolder.clear();
    gPicsFolder.clear();
    gLangFolder.clear();
    gNoExtras.clear();
    gNoLang.clear();
    gEdition.clear();
    gInfoButtonToolTip.clear();
    gLastView = LastView();
    gNoLabel = false;
}
