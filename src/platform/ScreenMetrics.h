#pragma once

#include "platform/Seam.h"

#include <QMargins>
#include <QRect>

class QWidget;

namespace platform {

// Twips per screen pixel (1440 / the screen's logical dots per inch), the
// screen area windows may take and the frame the window manager draws.
class ScreenMetrics {
public:
    virtual ~ScreenMetrics() = default;
    virtual double twipsPerPixelX() = 0;
    virtual double twipsPerPixelY() = 0;

    // The part of the screen windows may take (without panels and docks), in
    // pixels; empty when there is no screen.
    virtual QRect availableGeometry() = 0;

    // The frame around a top-level window. Until the window manager has
    // framed the window (before it is shown, or before the window manager
    // answers) an estimate, and known is set to false.
    virtual QMargins frameMargins(const QWidget* window, bool* known) = 0;

    static ScreenMetrics& instance();
    static void install(ScreenMetrics* metrics);
};

// Without a screen (Qt Core only) the metrics of a 96 dpi screen: 15 twips,
// no screen area and no frame.
class StandardScreenMetrics : public ScreenMetrics {
public:
    double twipsPerPixelX() override { return 15.0; }
    double twipsPerPixelY() override { return 15.0; }
    QRect availableGeometry() override { return {}; }
    QMargins frameMargins(const QWidget*, bool* known) override {
        if (known)
            *known = true;
        return {};
    }
};

} // namespace platform
