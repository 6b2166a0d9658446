#pragma once

#include "platform/ScreenMetrics.h"

namespace platform {

// Twips per pixel, screen area and window frame chosen by the test: a 96 dpi
// screen on which the main window's designed size fits, and no frame, unless
// set. With frameKnown false the frame counts as an estimate, as before the
// window manager has answered.
class FakeScreenMetrics : public ScreenMetrics {
public:
    double twipsPerPixelX() override { return x; }
    double twipsPerPixelY() override { return y; }
    QRect availableGeometry() override { return available; }
    QMargins frameMargins(const QWidget*, bool* known) override {
        if (known)
            *known = frameKnown;
        return frame;
    }

    double x = 15.0;
    double y = 15.0;
    QRect available{0, 0, 1920, 1200};
    QMargins frame;
    bool frameKnown = true;
};

} // namespace platform
