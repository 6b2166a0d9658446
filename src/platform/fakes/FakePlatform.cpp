/*
 * Installs a fake for each service on construction and passes null to the same services on
 * destruction. The destructor body runs before the members are destroyed, so the fakes still exist
 * while they are being taken out.
 */
#include "platform/fakes/FakePlatform.h"

namespace platform {

FakePlatform::FakePlatform() {
    Application::install(&application);
    MessageBoxes::install(&messageBoxes);
    ModalDialogs::install(&modalDialogs);
    Printers::install(&printers);
    ProgramStarter::install(&programStarter);
    Registry::install(&registry);
    ScreenMetrics::install(&screenMetrics);
    Shell::install(&shell);
    SoundPlayer::install(&soundPlayer);
}

FakePlatform::~FakePlatform() {
    Application::install(nullptr);
    MessageBoxes::install(nullptr);
    ModalDialogs::install(nullptr);
    Printers::install(nullptr);
    ProgramStarter::install(nullptr);
    Registry::install(nullptr);
    ScreenMetrics::install(nullptr);
    Shell::install(nullptr);
    SoundPlayer::install(nullptr);
}

} // namespace platform
