#pragma once

#include <QRect>

// Positions and sizes are computed in twips; widgets take pixels. These turn
// twips into pixels through the screen's twips per pixel, at the widget edge.
namespace Twips {

int toPixelsX(double twips);
int toPixelsY(double twips);
QRect toPixels(double left, double top, double width, double height);
double fromPixelsX(int pixels);
double fromPixelsY(int pixels);

} // namespace Twips
