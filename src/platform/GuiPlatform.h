#pragma once

namespace platform {

// Installs the services that need a running QGuiApplication (the screen's
// twips per pixel). Called once by main() after the application exists.
void installGuiPlatform();

} // namespace platform
