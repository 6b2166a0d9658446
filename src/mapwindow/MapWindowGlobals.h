#pragma once

#include <QString>

// Set by the main window's start-up from zorvat.ini and read by the other
// windows.
extern QString gIniFile;      // the configuration file in the program folder
extern QString gExtrasFolder; // folder names inside the program folder
extern QString gPicsFolder;
extern QString gLangFolder;
extern QString gNoExtras; // the edition switches as read, trimmed and lower-cased
extern QString gNoLang;
extern QString gEdition;           // shown in the caption and the about box
extern QString gInfoButtonToolTip; // tooltip of the information button

void resetMapWindowGlobals();
