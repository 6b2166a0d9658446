#pragma once

#include <QRectF>
#include <QSizeF>

class QPagedPaintDevice;
class QString;
class QWidget;

namespace platform {

// Renders the widget as shown, scaled to fit the paint device's page rect
// with its proportions kept and centred, drawn at the page's resolution:
// text and lines as drawn, a label's stretched picture at the picture's own
// resolution. Shared by the real printers and the tests that print to a PDF
// file.
bool renderWidgetToPage(QWidget* widget, QPagedPaintDevice* page, QString* error);

// Where content of the given size lands in area: as large as fits with its
// proportions kept, centred. Empty for empty content.
QRectF fitCentred(const QSizeF& content, const QRectF& area);

} // namespace platform
