#include "FirstPaintProbe.h"

#include <QCoreApplication>
#include <QEvent>

#include <cstdio>

FirstPaintProbe::FirstPaintProbe(QObject* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

void FirstPaintProbe::installIfAsked(QObject* window) {
    if (qEnvironmentVariableIsSet(kVariable))
        new FirstPaintProbe(window);
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
    if (!painted_ && watched == window_ && event->type() == QEvent::Paint) {
        painted_ = true;
        // The benchmark knows by this line that the window did paint.
        std::fputs("painted\n", stdout);
        std::fflush(stdout);
        // Queued: the children paint and the frame is flushed first.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
