/*
 * Converts between twips and pixels with a separate ratio for each axis, rounding only on the way
 * to pixels.
 */
#include "mapwindow/Twips.h"

#include "platform/ScreenMetrics.h"
#include "support/Rounding.h"

namespace Twips {

int toPixelsX(double twips) {
    return RoundHalfEven(twips / platform::ScreenMetrics::instance().twipsPerPixelX());
}

int toPixelsY(double twips) {
    return RoundHalfEven(twips / platform::ScreenMetrics::instance().twipsPerPixelY());
}

// Each value is rounded by itself, so the right edge may differ from a rounded left + width.
QRect toPixels(double left, double top, double width, double height) {
    return QRect(toPixelsX(left), toPixelsY(top), toPixelsX(width), toPixelsY(height));
}

double fromPixelsX(int pixels) {
    return pixels * platform::ScreenMetrics::instance().twipsPerPixelX();
}

double fromPixelsY(int pixels) {
    return pixels * platform::ScreenMetrics::instance().twipsPerPixelY();
}

} // namespace Twips
