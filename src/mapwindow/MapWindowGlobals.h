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

// The last view shown, so that the main window can draw it again.
struct LastView {
    QString Map;          // picture of an all-markers view; empty for a single view
    QString Data;         // the region data file; empty while no view was shown
    QString Kind;         // the section shown
    QString MultiCaption; // the header as passed, "&" included; empty for a single view
    bool NoLabel = false; // labels hidden in an all-markers view
    QString Item;         // the name of a single view; empty for an all-markers view
};

extern LastView gLastView;
// Whether the all-markers view shown last hides its labels.
extern bool gNoLabel;
