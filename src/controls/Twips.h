#pragma once

#include <QRect>

class QWidget;

// Positions and sizes are computed in twips; widgets take pixels. These turn
// twips into pixels through the screen's twips per pixel, at the widget edge.
namespace Twips {

int toPixelsX(double twips);
int toPixelsY(double twips);
QRect toPixels(double left, double top, double width, double height);
double fromPixelsX(int pixels);
double fromPixelsY(int pixels);

// A widget's place and size in twips. What was set in twips reads back as
// set; what was not reads as the widget's pixels in twips. Setting moves or
// resizes the widget to the nearest pixels.
void setLeft(QWidget* widget, double left);
void setTop(QWidget* widget, double top);
void setWidth(QWidget* widget, double width);
void setHeight(QWidget* widget, double height);
double left(const QWidget* widget);
double top(const QWidget* widget);
double width(const QWidget* widget);
double height(const QWidget* widget);

} // namespace Twips
