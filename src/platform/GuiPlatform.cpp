/*
 * Puts the real screen's metrics into service.
 */
#include "platform/GuiPlatform.h"

#include "platform/GuiScreenMetrics.h"

namespace platform {

void installGuiPlatform() {
    // Static, so the installed pointer stays valid after the return.
    static GuiScreenMetrics screenMetrics;
    ScreenMetrics::install(&screenMetrics);
}

} // namespace platform
