#pragma once

#include "platform/Seam.h"

namespace platform {

// Twips per screen pixel (1440 / the screen's logical dots per inch).
class ScreenMetrics {
public:
    virtual ~ScreenMetrics() = default;
    virtual double twipsPerPixelX() = 0;
    virtual double twipsPerPixelY() = 0;

    static ScreenMetrics& instance();
    static void install(ScreenMetrics* metrics);
};

// Without a screen (Qt Core only) the metrics of a 96 dpi screen: 15 twips.
class StandardScreenMetrics : public ScreenMetrics {
public:
    double twipsPerPixelX() override { return 15.0; }
    double twipsPerPixelY() override { return 15.0; }
};

} // namespace platform
