#include "MainWindowFixture.h"

#include "ProgramState.h"

#include <QDir>

MainWindowFixture::MainWindowFixture(const QString& folderName)
    : savedCurrent_(QDir::currentPath()), fake_(std::make_unique<platform::FakePlatform>()),
      folder_(folderName) {
    resetProgramState();
    fake_->registry.setLanguage(QStringLiteral("DEU"));
    folder_.writeMapFiles();
}

MainWindowFixture::~MainWindowFixture() {
    window_.reset();
    fake_.reset();
    QDir::setCurrent(savedCurrent_);
}

frmMain& MainWindowFixture::start(const QString& config) {
    if (!config.isEmpty())
        folder_.writeConfig(config);
    window_ = std::make_unique<frmMain>(folder_.path(), windows_);
    if (!window_->Form_Initialize())
        qFatal("start-up failed");
    return *window_;
}
