#include "controls/ToolWindow.h"

#include "controls/FontFit.h"
#include "controls/Twips.h"
#include "controls/WindowPlacement.h"
#include "platform/ModalDialogs.h"
#include "platform/ScreenMetrics.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

namespace ToolWindow {

void setUp(QWidget* window, int clientWidthTwips, int clientHeightTwips) {
    // Changing the flags hides a window already on screen, so call this before showing it.
    window->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setFixedSize(Twips::toPixelsX(clientWidthTwips), Twips::toPixelsY(clientHeightTwips));
}

void centreOn(QWidget* window, const QWidget* over) {
    // The owner as it will stand then: it may still be waiting for its frame.
    const QPointer<const QWidget> owner(over);
    WindowPlacement::centreOn(window, [owner] {
        // A destroyed owner reads as null here and, like a hidden one, yields the screen's
        // available area.
        if (owner && owner->isVisible())
            return WindowPlacement::outerRect(owner);
        return platform::ScreenMetrics::instance().availableGeometry();
    });
}

int showModal(QDialog* window, QWidget* owner, Placement placement) {
    // Owned before it is placed or shown: the native window takes its owner
    // when it is made. The window stays a window of its own, frame included.
    if (owner && window->parentWidget() != owner)
        window->setParent(owner, window->windowFlags());
    // The fonts here may be taller than the designed ones: no text is cut off.
    FontFit::growToFonts(window);
    centreOn(window, placement == Placement::OnOwner ? owner : nullptr);
    return platform::showModal(window);
}

} // namespace ToolWindow
