#pragma once

#include <QRect>

#include <functional>

class QWidget;

// Places top-level windows as they will finally stand, frame included. The
// frame is the window manager's and known only once it has framed the window;
// until then the platform's estimate stands in for it.
namespace WindowPlacement {

// The place the window takes with its frame: where it stands, or, before the
// window manager has framed it, where it was put.
QRect outerRect(const QWidget* window);

// Moves the window so that it stands, frame included, centred on the area
// given. When the frame is not known yet, the window is centred once more, on
// the area as it is then, when the window manager has framed it.
void centreOn(QWidget* window, const std::function<QRect()>& area);

} // namespace WindowPlacement
