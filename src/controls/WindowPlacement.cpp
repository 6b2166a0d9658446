/*
 * Centres a top-level window with its frame counted in. The first move uses whatever margins
 * ScreenMetrics gives; while these are not yet known, an event filter waits and repeats the move
 * once they are. The filter is a child of the window and is found by its object name, so it dies
 * with the window or with the next placement.
 */
#include "controls/WindowPlacement.h"

#include "platform/ScreenMetrics.h"

#include <QEvent>
#include <QWidget>

#include <utility>

namespace WindowPlacement {

namespace {

QMargins frameOf(const QWidget* window, bool* known = nullptr) {
    return platform::ScreenMetrics::instance().frameMargins(window, known);
}

void moveCentred(QWidget* window, const QRect& area) {
    if (area.isEmpty())
        return;
    // A 400 x 300 window with margins of 8, 31, 8 and 8 has an outer size of 416 x 339; on a 1920
    // x 1080 area at the origin its frame goes to (752, 370).
    QRect outer(QPoint(0, 0), window->size().grownBy(frameOf(window)));
    outer.moveCenter(area.center());
    // A window's position is that of its frame.
    window->move(outer.topLeft());
}

// Centres the window again once, when the window manager has framed it: the
// first event after which its frame is known.
class RecentreWhenFramed : public QObject {
public:
    static constexpr const char* kName = "recentreWhenFramed";

    RecentreWhenFramed(QWidget* window, std::function<QRect()> area)
        : QObject(window), window_(window), area_(std::move(area)) {
        setObjectName(QLatin1String(kName));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || !isFramingEvent(event->type()))
            return false;
        bool known = false;
        frameOf(window_, &known);
        if (!known)
            return false;
        // Removed before the move, which would otherwise bring its own Move event back into this
        // filter.
        window_->removeEventFilter(this);
        if (!(window_->windowState() &
              (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
            moveCentred(window_, area_());
        // Not a plain delete, since the object is still inside its own event handler.
        deleteLater();
        return false;
    }

private:
    static bool isFramingEvent(QEvent::Type type) {
        return type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize ||
               type == QEvent::Paint || type == QEvent::WindowActivate;
    }

    QWidget* window_;
    std::function<QRect()> area_;
};

} // namespace

QRect outerRect(const QWidget* window) {
    return QRect(window->pos(), window->size().grownBy(frameOf(window)));
}

void centreOn(QWidget* window, const std::function<QRect()>& area) {
    moveCentred(window, area());
    bool known = false;
    frameOf(window, &known);
    // A later placement replaces the earlier one's.
    delete window->findChild<QObject*>(QLatin1String(RecentreWhenFramed::kName),
                                       Qt::FindDirectChildrenOnly);
    // The filter keeps the function and calls it later, so whatever it captures must outlive the
    // wait.
    if (!known)
        new RecentreWhenFramed(window, area);
}

} // namespace WindowPlacement
