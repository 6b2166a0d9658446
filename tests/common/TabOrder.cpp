/*
 * Walks the focus chain, a closed ring, once round from the window; a control outside that chain
 * is left out of the result.
 */
#include "TabOrder.h"

#include <QWidget>

QStringList tabOrder(const QWidget& window, const QList<const QWidget*>& controls) {
    QStringList order;
    for (const QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
        if (controls.contains(w))
            order.append(w->objectName());
    }
    return order;
}
