/*
 * Answers questions about screen scale, usable area and window frames from Qt's current state,
 * asking afresh at each call. Without a primary screen the scale falls back to the standard and
 * the area to an empty rectangle.
 */
#include "platform/GuiScreenMetrics.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kStandardTwipsPerPixel = 15.0;

double twipsPerPixel(double dotsPerInch) {
    // 96 dpi gives 1440 / 96 = 15 twips per pixel, 144 dpi gives 10. The check keeps a zero
    // resolution from dividing.
    return dotsPerInch > 0.0 ? kTwipsPerInch / dotsPerInch : kStandardTwipsPerPixel;
}

// The window manager's frame once it has drawn one; null before.
QMargins drawnFrame(const QWidget* window) {
    // Asking for windowHandle() first matters: a widget has none until its native window is
    // created.
    if (!window || !window->isVisible() || !window->windowHandle())
        return {};
    return window->windowHandle()->frameMargins();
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

QRect GuiScreenMetrics::availableGeometry() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Tries the window's own frame, then another top-level window's, then the style's measures.
QMargins GuiScreenMetrics::frameMargins(const QWidget* window, bool* known) {
    const QMargins own = drawnFrame(window);
    // True only for the window's own drawn frame, so a caller can tell an estimate from a
    // measurement. Margins that are all zero count as not known.
    if (known)
        *known = !own.isNull();
    if (!own.isNull())
        return own;
    // The window manager draws the frames of one program's windows alike.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* other : windows) {
        const QMargins frame = other != window ? drawnFrame(other) : QMargins();
        if (!frame.isNull())
            return frame;
    }
    const QStyle* style = QApplication::style();
    if (!style)
        return {};
    const int border = style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    // The order is left, top, right, bottom; the title bar's height stands for the whole top
    // margin.
    return QMargins(border, style->pixelMetric(QStyle::PM_TitleBarHeight), border, border);
}

} // namespace platform
