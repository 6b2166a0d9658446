#pragma once

#include "platform/ScreenMetrics.h"

namespace platform {

// The primary screen's metrics; 15 twips per pixel (96 dpi) when there is
// none. A frame not known yet is estimated from another window's frame, or
// else from the style's title bar.
class GuiScreenMetrics : public ScreenMetrics {
public:
    double twipsPerPixelX() override;
    double twipsPerPixelY() override;
    QRect availableGeometry() override;
    QMargins frameMargins(const QWidget* window, bool* known) override;
};

} // namespace platform
