#pragma once

#include "platform/ScreenMetrics.h"

namespace platform {

// Twips per pixel of the primary screen; 15 (96 dpi) when there is none.
class GuiScreenMetrics : public ScreenMetrics {
public:
    double twipsPerPixelX() override;
    double twipsPerPixelY() override;
};

} // namespace platform
