#pragma once

#include "platform/Application.h"

namespace platform {

// Records endProgram() and returns, so the test goes on.
class FakeApplication : public Application {
public:
    void end() override { ++endCount; }
    bool ended() const { return endCount > 0; }

    int endCount = 0;
};

} // namespace platform
