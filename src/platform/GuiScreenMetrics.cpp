#include "platform/GuiScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kStandardTwipsPerPixel = 15.0;

double twipsPerPixel(double dotsPerInch) {
    return dotsPerInch > 0.0 ? kTwipsPerInch / dotsPerInch : kStandardTwipsPerPixel;
}

} // namespace

double GuiScreenMetrics::twipsPerPixelX() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? twipsPerPixel(screen->logicalDotsPerInchX()) : kStandardTwipsPerPixel;
}

double GuiScreenMetrics::twipsPerPixelY() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? twipsPerPixel(screen->logicalDotsPerInchY()) : kStandardTwipsPerPixel;
}

} // namespace platform
