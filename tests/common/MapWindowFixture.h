#pragma once

#include "ProgramFolder.h"

#include "mapwindow/frmMain.h"
#include "platform/fakes/FakePlatform.h"

#include <memory>

class WindowServices;

// A main window on a program folder of its own, with the given windows above
// it, every platform service faked and the main window's globals reset; the
// Windows language is German, so no language chooser is asked for. The
// current folder is put back at the end.
class MapWindowFixture {
public:
    // folderName: see ProgramFolder; empty for the temporary folder itself.
    explicit MapWindowFixture(WindowServices& windows, const QString& folderName = QString());
    ~MapWindowFixture();
    MapWindowFixture(const MapWindowFixture&) = delete;
    MapWindowFixture& operator=(const MapWindowFixture&) = delete;

    // Writes the configuration (when given) and runs the start-up, which
    // must succeed.
    frmMain& start(const QString& config = QString());
    // The same for a start-up that may fail: whether it ran.
    bool runStartUp(const QString& config = QString());
    // Closes the main window, as the program's end does.
    void closeWindow() { window_.reset(); }

    platform::FakePlatform& fake() { return *fake_; }
    ProgramFolder& folder() { return folder_; }
    frmMain& window() { return *window_; }

private:
    QString savedCurrent_;
    std::unique_ptr<platform::FakePlatform> fake_;
    ProgramFolder folder_;
    WindowServices& windows_;
    std::unique_ptr<frmMain> window_;
};
