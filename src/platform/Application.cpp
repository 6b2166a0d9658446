/*
 * Ends the process at once through a replaceable service, which endProgram() looks up at each
 * call.
 */
#include "platform/Application.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {
using ApplicationSeam = Seam<Application, ProcessApplication>;
}

Application& Application::instance() {
    return ApplicationSeam::get();
}
void Application::install(Application* application) {
    ApplicationSeam::install(application);
}

void ProcessApplication::end() {
    // _Exit() runs no destructors or atexit handlers and may leave stdio buffers unwritten, so all
    // output streams are flushed first.
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

void endProgram() {
    Application::instance().end();
}

} // namespace platform
