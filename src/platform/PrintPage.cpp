#include "platform/PrintPage.h"

#include <QLabel>
#include <QObject>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPicture>
#include <QPixmap>
#include <QWidget>

namespace platform {

namespace {

// A label that shows its picture stretched to its size gets the picture
// itself, so that the page has it at the picture's resolution rather than
// the screen's. Labels drawn otherwise (a frame, disabled) are left to Qt.
bool drawStretchedPicture(const QWidget* widget, QPainter* painter) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (!label || !label->hasScaledContents() || label->pixmap().isNull() ||
        label->frameShape() != QFrame::NoFrame || !label->isEnabled())
        return false;
    if (label->autoFillBackground())
        painter->fillRect(label->rect(), label->palette().brush(label->backgroundRole()));
    const QPixmap picture = label->pixmap();
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(QRectF(label->contentsRect()), picture, QRectF(picture.rect()));
    painter->restore();
    return true;
}

// The widget at the painter's origin, then its shown children in stacking
// order, each within its parent. Each widget is rendered on its own, so that
// a stretched picture can be drawn from its source.
void paintWidgetTree(QWidget* widget, QPainter* painter, QWidget::RenderFlags flags) {
    painter->save();
    painter->setClipRect(widget->rect(), Qt::IntersectClip);
    if (!drawStretchedPicture(widget, painter))
        widget->render(painter, QPoint(), QRegion(), flags);
    for (QObject* object : widget->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow() || child->isHidden() ||
            !widget->rect().intersects(child->geometry()))
            continue;
        painter->save();
        painter->translate(child->pos());
        paintWidgetTree(child, painter, {});
        painter->restore();
    }
    painter->restore();
}

} // namespace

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

    // Recorded first and played back onto the page: Qt renders a widget
    // straight onto a printer only as one raster picture of it, whereas the
    // recording keeps text, lines and pictures as they are drawn.
    QPicture drawing;
    {
        QPainter recorder(&drawing);
        paintWidgetTree(widget, &recorder, QWidget::DrawWindowBackground);
    }

    QPainter painter;
    if (!painter.begin(page))
        return fail(QObject::tr("the page could not be painted on"));
    // The painter's origin is the printable area's corner, in device pixels.
    const QRectF area(0, 0, page->width(), page->height());
    const QRectF target = fitCentred(QSizeF(widget->size()), area);
    if (!target.isEmpty()) {
        painter.translate(target.topLeft());
        // A recording plays back at the size it has at its own resolution;
        // the scale is taken relative to that.
        const qreal scale = target.width() / widget->width();
        painter.scale(scale * drawing.logicalDpiX() / page->logicalDpiX(),
                      scale * drawing.logicalDpiY() / page->logicalDpiY());
        painter.drawPicture(QPointF(), drawing);
    }
    if (!painter.end())
        return fail(QObject::tr("the page could not be finished"));
    return true;
}

} // namespace platform
