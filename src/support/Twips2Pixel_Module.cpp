/*
 * Multiplies a pixel count by the screen's horizontal or vertical factor: 3 pixels at 15 twips
 * each give 45.
 */
#include "support/Twips2Pixel_Module.h"

#include "platform/ScreenMetrics.h"
#include "support/Rounding.h"

namespace Twips2Pixel_Module {

int PixelsToTwipsX(int pixels) {
    return RoundHalfEven(double(pixels) * platform::ScreenMetrics::instance().twipsPerPixelX());
}

int PixelsToTwipsY(int pixels) {
    return RoundHalfEven(double(pixels) * platform::ScreenMetrics::instance().twipsPerPixelY());
}

} // namespace Twips2Pixel_Module
