/*
 * Converts between twips and whole pixels, and moves or resizes widgets by twips values. Rounding
 * to pixels loses the fraction, so the setters also note the exact value in a table keyed by
 * widget, and the getters hand it back as long as the widget's pixels still match it. The table
 * has no lock, so all of this belongs on the GUI thread.
 */
#include "controls/Twips.h"

#include "platform/ScreenMetrics.h"
#include "support/Rounding.h"

#include <QHash>
#include <QWidget>
#include <QtNumeric>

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

// What was set in twips, per widget; NaN where nothing was set.
struct Exact {
    double left = qQNaN();
    double top = qQNaN();
    double width = qQNaN();
    double height = qQNaN();
};

QHash<const QWidget*, Exact>& exactTable() {
    static QHash<const QWidget*, Exact> table;
    return table;
}

// The entry is dropped when the widget is destroyed, so a later widget at the same address does
// not inherit its values. The connection is made only with a new entry, hence once per widget.
Exact& exactOf(QWidget* widget) {
    QHash<const QWidget*, Exact>& table = exactTable();
    auto it = table.find(widget);
    if (it == table.end()) {
        QObject::connect(widget, &QObject::destroyed, [widget] { exactTable().remove(widget); });
        it = table.insert(widget, Exact());
    }
    return *it;
}

const Exact* findExact(const QWidget* widget) {
    const QHash<const QWidget*, Exact>& table = exactTable();
    const auto it = table.constFind(widget);
    return it == table.constEnd() ? nullptr : &*it;
}

// The value set in twips, as long as the pixels still are what it gave.
double stored(const QWidget* widget, double Exact::*field, int pixels, bool horizontal) {
    if (const Exact* exact = findExact(widget)) {
        const double twips = exact->*field;
        // At 15 twips per pixel a left of 100 gives pixel 7 and reads back as 100. Once something
        // else has moved the widget to pixel 8, the noted value no longer fits and 120 is
        // returned.
        if (!qIsNaN(twips) && (horizontal ? toPixelsX(twips) : toPixelsY(twips)) == pixels)
            return twips;
    }
    return horizontal ? fromPixelsX(pixels) : fromPixelsY(pixels);
}

} // namespace

void setLeft(QWidget* widget, double left) {
    exactOf(widget).left = left;
    widget->move(toPixelsX(left), widget->y());
}

void setTop(QWidget* widget, double top) {
    exactOf(widget).top = top;
    widget->move(widget->x(), toPixelsY(top));
}

// Stored before the resize, so the widget's own resize handling reads the new
// value; a size the widget refuses (a fixed-size control) is taken back.
void setWidth(QWidget* widget, double width) {
    const double before = exactOf(widget).width;
    // Looked up afresh rather than kept as a reference: the resize below can run handlers that add
    // entries, and a growing QHash moves its contents.
    exactOf(widget).width = width;
    widget->resize(toPixelsX(width), widget->height());
    if (widget->width() != toPixelsX(width))
        exactOf(widget).width = before;
}

void setHeight(QWidget* widget, double height) {
    // May be NaN, in which case taking back a refused height returns the field to "not set".
    const double before = exactOf(widget).height;
    exactOf(widget).height = height;
    widget->resize(widget->width(), toPixelsY(height));
    if (widget->height() != toPixelsY(height))
        exactOf(widget).height = before;
}

double left(const QWidget* widget) {
    return stored(widget, &Exact::left, widget->x(), true);
}
double top(const QWidget* widget) {
    return stored(widget, &Exact::top, widget->y(), false);
}
double width(const QWidget* widget) {
    return stored(widget, &Exact::width, widget->width(), true);
}
double height(const QWidget* widget) {
    return stored(widget, &Exact::height, widget->height(), false);
}

} // namespace Twips
