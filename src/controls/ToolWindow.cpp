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
    if (over && over->isVisible())
        area = over->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isEmpty())
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

} // namespace ToolWindow
