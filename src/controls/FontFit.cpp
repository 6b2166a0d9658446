#include "controls/FontFit.h"

#include "controls/Twips.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace FontFit {

namespace {

// A label with a picture shows no text; one without may get its text later.
bool holdsText(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->pixmap().isNull();
    return qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QGroupBox*>(control);
}

// The lowest bottom the control may have: the top of the nearest shown
// sibling below it that shares some of its width, or its parent's edge.
int roomBelow(const QWidget* control) {
    const QWidget* parent = control->parentWidget();
    const QRect box = control->geometry();
    int limit = parent->contentsRect().bottom() + 1;
    for (const QObject* object : parent->children()) {
        const auto* other = qobject_cast<const QWidget*>(object);
        if (!other || other == control || other->isWindow() || other->isHidden())
            continue;
        const QRect below = other->geometry();
        const bool shared = below.left() <= box.right() && box.left() <= below.right();
        if (shared && below.top() > box.bottom())
            limit = std::min(limit, below.top());
    }
    return limit;
}

} // namespace

int lineHeight(const QWidget* control) {
    int height = int(std::ceil(QFontMetricsF(control->font()).height()));
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        const QMargins margins = label->contentsMargins();
        height += margins.top() + margins.bottom() + 2 * label->margin();
    }
    return height;
}

void growToFonts(QWidget* window) {
    // Growing moves no top, so the room below each control is the same in
    // any order.
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (control->isWindow() || !holdsText(control))
            continue;
        const int wanted = lineHeight(control);
        if (control->height() >= wanted)
            continue;
        const int height = std::min(wanted, roomBelow(control) - control->y());
        if (height > control->height())
            Twips::setHeight(control, Twips::fromPixelsY(height));
    }
}

} // namespace FontFit
