#pragma once

#include "platform/Seam.h"

#include <QString>

class QWidget;

namespace platform {

// Message boxes with an OK button, and the system beep.
class MessageBoxes {
public:
    enum class Icon { Critical, Information };

    virtual ~MessageBoxes() = default;

    // Modal; returns when the user has closed the box.
    virtual void show(QWidget* owner, Icon icon, const QString& title, const QString& text) = 0;
    virtual void beep() = 0;

    static MessageBoxes& instance();
    static void install(MessageBoxes* boxes);
};

class QtMessageBoxes : public MessageBoxes {
public:
    void show(QWidget* owner, Icon icon, const QString& title, const QString& text) override;
    void beep() override;
};

} // namespace platform
