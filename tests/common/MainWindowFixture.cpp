/*
 * Resets the program's globals once the core fixture is built, and on a restart only after the old
 * window is gone.
 */
#include "MainWindowFixture.h"

#include "ProgramState.h"

MainWindowFixture::MainWindowFixture(const QString& folderName) : core_(windows_, folderName) {
    resetProgramState();
}

bool MainWindowFixture::restart() {
    core_.closeWindow();
    resetProgramState();
    return core_.runStartUp();
}
