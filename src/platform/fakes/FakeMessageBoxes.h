#pragma once

#include "platform/MessageBoxes.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace platform {

// Records each box instead of showing it; show() returns at once, as if the
// user had pressed OK.
class FakeMessageBoxes : public MessageBoxes {
public:
    struct Box {
        QWidget* owner = nullptr;
        Icon icon = Icon::Information;
        QString title;
        QString text;
    };

    void show(QWidget* owner, Icon icon, const QString& title, const QString& text) override;
    void beep() override { ++beepCount; }

    QStringList texts() const;
    const Box& last() const { return boxes.last(); }
    void clear();

    QList<Box> boxes;
    int beepCount = 0;
    // Runs while the box would be open, e.g. to look at the program's state.
    std::function<void(const Box&)> onShow;
};

} // namespace platform
