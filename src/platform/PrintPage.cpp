/*
 * Prints a widget as one picture: renderWidgetToPage() grabs it into a pixmap and fitCentred()
 * works out where that lands on the page. Failures go through one lambda that fills error, if
 * given, and returns false.
 */
#include "platform/PrintPage.h"

#include <QObject>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace platform {

QRectF fitCentred(const QSizeF& content, const QRectF& area) {
    if (content.isEmpty() || area.isEmpty())
        return {};
    // Content of 800 x 600 in an area of 1000 x 2000 at the origin becomes 1000 x 750, with its
    // top at 625.
    const QSizeF size = content.scaled(area.size(), Qt::KeepAspectRatio);
    QRectF placed(QPointF(), size);
    placed.moveCenter(area.center());
    return placed;
}

bool renderWidgetToPage(QWidget* widget, QPagedPaintDevice* page, QString* error) {
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    if (!widget)
        return fail(QObject::tr("there is nothing to print"));
    if (!page)
        return fail(QObject::tr("there is no page to print on"));

    const QPixmap shot = widget->grab();
    QPainter painter;
    if (!painter.begin(page))
        return fail(QObject::tr("the page could not be painted on"));
    // The painter's origin is the printable area's corner, in device pixels.
    const QRectF area(0, 0, page->width(), page->height());
    const QRectF target = fitCentred(QSizeF(shot.size()), area);
    if (!target.isEmpty()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, shot, QRectF(shot.rect()));
    }
    // Ended by hand because the painter's destructor would end it too, but could not report a
    // failure.
    if (!painter.end())
        return fail(QObject::tr("the page could not be finished"));
    return true;
}

} // namespace platform
