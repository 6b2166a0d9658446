#include "controls/Twips.h"

#include "platform/ScreenMetrics.h"
#include "support/Rounding.h"

#include <QVariant>
#include <QWidget>

namespace Twips {

int toPixelsX(double twips) {
    return RoundHalfEven(twips / platform::ScreenMetrics::instance().twipsPerPixelX());
}

int toPixelsY(double twips) {
    return RoundHalfEven(twips / platform::ScreenMetrics::instance().twipsPerPixelY());
}

QRect toPixels(double left, double top, double width, double height) {
    return QRect(toPixelsX(left), toPixelsY(top), toPixelsX(width), toPixelsY(height));
}

double fromPixelsX(int pixels) {
    return pixels * platform::ScreenMetrics::instance().twipsPerPixelX();
}

double fromPixelsY(int pixels) {
    return pixels * platform::ScreenMetrics::instance().twipsPerPixelY();
}

namespace {

constexpr const char* kLeft = "twipsLeft";
constexpr const char* kTop = "twipsTop";
constexpr const char* kWidth = "twipsWidth";
constexpr const char* kHeight = "twipsHeight";

// The stored value, as long as the pixels still are what it gave.
double stored(const QWidget* widget, const char* name, int pixels, bool horizontal) {
    const QVariant value = widget->property(name);
    if (value.isValid()) {
        const double twips = value.toDouble();
        if ((horizontal ? toPixelsX(twips) : toPixelsY(twips)) == pixels)
            return twips;
    }
    return horizontal ? fromPixelsX(pixels) : fromPixelsY(pixels);
}

} // namespace

void setLeft(QWidget* widget, double left) {
    widget->setProperty(kLeft, left);
    widget->move(toPixelsX(left), widget->y());
}

void setTop(QWidget* widget, double top) {
    widget->setProperty(kTop, top);
    widget->move(widget->x(), toPixelsY(top));
}

// Stored before the resize, so the widget's own resize handling reads the new
// value; a size the widget refuses (a fixed-size control) is taken back.
void setWidth(QWidget* widget, double width) {
    const QVariant before = widget->property(kWidth);
    widget->setProperty(kWidth, width);
    widget->resize(toPixelsX(width), widget->height());
    if (widget->width() != toPixelsX(width))
        widget->setProperty(kWidth, before);
}

void setHeight(QWidget* widget, double height) {
    const QVariant before = widget->property(kHeight);
    widget->setProperty(kHeight, height);
    widget->resize(widget->width(), toPixelsY(height));
    if (widget->height() != toPixelsY(height))
        widget->setProperty(kHeight, before);
}

double left(const QWidget* widget) {
    return stored(widget, kLeft, widget->x(), true);
}
double top(const QWidget* widget) {
    return stored(widget, kTop, widget->y(), false);
}
double width(const QWidget* widget) {
    return stored(widget, kWidth, widget->width(), true);
}
double height(const QWidget* widget) {
    return stored(widget, kHeight, widget->height(), false);
}

} // namespace Twips
