#pragma once

#include "MapWindowFixture.h"

#include "app/ProgramWindows.h"

// A MapWindowFixture with the program's windows above the main window, and
// every global of the program reset.
class MainWindowFixture {
public:
    // folderName: see ProgramFolder; empty for the temporary folder itself.
    explicit MainWindowFixture(const QString& folderName = QString());

    frmMain& start(const QString& config = QString()) { return core_.start(config); }
    bool runStartUp(const QString& config = QString()) { return core_.runStartUp(config); }
    // The program's next start on the same folder: the main window closed,
    // every global reset, and the start-up run again; whether it ran.
    bool restart();

    platform::FakePlatform& fake() { return core_.fake(); }
    ProgramFolder& folder() { return core_.folder(); }
    frmMain& window() { return core_.window(); }

private:
    ProgramWindows windows_; // outlives the main window
    MapWindowFixture core_;
};
