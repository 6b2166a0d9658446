#pragma once

#include "platform/Seam.h"

namespace platform {

// Ending the program at once, as Windows programs do with End: no further
// event of any window runs. The real service does not return; a test's fake
// records the call and returns, so callers return right after calling it.
class Application {
public:
    virtual ~Application() = default;
    virtual void end() = 0;

    static Application& instance();
    static void install(Application* application);
};

class ProcessApplication : public Application {
public:
    [[noreturn]] void end() override;
};

// Shorthand for Application::instance().end().
void endProgram();

} // namespace platform
