#pragma once

#include "platform/ScreenMetrics.h"

namespace platform {

// Twips per pixel chosen by the test; a 96 dpi screen unless set.
class FakeScreenMetrics : public ScreenMetrics {
public:
    double twipsPerPixelX() override { return x; }
    double twipsPerPixelY() override { return y; }

    double x = 15.0;
    double y = 15.0;
};

} // namespace platform
