#pragma once

#include "ProgramFolder.h"

#include "app/ProgramWindows.h"
#include "mapwindow/frmMain.h"
#include "platform/fakes/FakePlatform.h"

#include <memory>

// A main window on a program folder of its own, with the program's windows,
// every platform service faked and the program's globals reset; the Windows
// language is German, so no language chooser is asked for. The current
// folder is put back at the end.
class MainWindowFixture {
public:
    // folderName: see ProgramFolder; empty for the temporary folder itself.
    explicit MainWindowFixture(const QString& folderName = QString());
    ~MainWindowFixture();

    // Writes the configuration (when given) and runs the start-up.
    frmMain& start(const QString& config = QString());

    platform::FakePlatform& fake() { return *fake_; }
    ProgramFolder& folder() { return folder_; }
    frmMain& window() { return *window_; }

private:
    QString savedCurrent_;
    std::unique_ptr<platform::FakePlatform> fake_;
    ProgramFolder folder_;
    ProgramWindows windows_;
    std::unique_ptr<frmMain> window_;
};
