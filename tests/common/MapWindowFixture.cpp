/*
 * Prepares all that a start-up reads before any window exists: reset globals, the registry's
 * language and the map files. Each start-up then puts a new window on the same folder.
 */
#include "MapWindowFixture.h"

#include "MainWindowState.h"

#include <QDir>

MapWindowFixture::MapWindowFixture(WindowServices& windows, const QString& folderName)
    : savedCurrent_(QDir::currentPath()), fake_(std::make_unique<platform::FakePlatform>()),
      folder_(folderName), windows_(windows) {
    resetMainWindowState();
    fake_->registry.setLanguage(QStringLiteral("DEU"));
    folder_.writeMapFiles();
}

MapWindowFixture::~MapWindowFixture() {
    // The window goes while the fake platform still exists. The folder is a member and is deleted
    // after this body, when the current folder has been put back.
    window_.reset();
    fake_.reset();
    QDir::setCurrent(savedCurrent_);
}

frmMain& MapWindowFixture::start(const QString& config) {
    if (!runStartUp(config))
        qFatal("start-up failed");
    return *window_;
}

bool MapWindowFixture::runStartUp(const QString& config) {
    // An empty text leaves an earlier zorvat.ini in place, so a restart reads the configuration of
    // the run before.
    if (!config.isEmpty())
        folder_.writeConfig(config);
    window_.reset(); // a second start-up replaces the first window
    window_ = std::make_unique<frmMain>(folder_.path(), windows_);
    return window_->Form_Initialize();
}
