#include "controls/ToolWindow.h"

#include "mapwindow/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ToolWindow {

void setUp(QWidget* window, int clientWidthTwips, int clientHeightTwips) {
    window->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setFixedSize(Twips::toPixelsX(clientWidthTwips), Twips::toPixelsY(clientHeightTwips));
}

void centreOn(QWidget* window, const QWidget* over) {
    QRect area;
    QMargins frame;
    if (over && over->isVisible()) {
        area = over->frameGeometry();
        // A window not shown yet has no frame; take the frame of the window
        // it opens over, which the window manager draws alike.
        const QRect inner = over->geometry();
        frame = QMargins(inner.left() - area.left(), inner.top() - area.top(),
                         area.right() - inner.right(), area.bottom() - inner.bottom());
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    if (area.isEmpty())
        return;
    if (window->isVisible())
        frame = QMargins(window->geometry().left() - window->frameGeometry().left(),
                         window->geometry().top() - window->frameGeometry().top(),
                         window->frameGeometry().right() - window->geometry().right(),
                         window->frameGeometry().bottom() - window->geometry().bottom());
    QRect outer(QPoint(0, 0), window->size().grownBy(frame));
    outer.moveCenter(area.center());
    window->move(outer.topLeft());
}

} // namespace ToolWindow
