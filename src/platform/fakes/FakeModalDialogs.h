#pragma once

#include "platform/ModalDialogs.h"

#include <QList>
#include <QString>

#include <functional>

namespace platform {

// Records each window that would be shown modally and returns at once. The
// window is shown (not modally) while onShow runs, so a test can look at it
// and press its buttons; it is hidden again afterwards.
class FakeModalDialogs : public ModalDialogs {
public:
    int exec(QDialog* dialog) override;

    QStringList shown; // object names, in order
    std::function<void(QDialog*)> onShow;
    int result = 0; // QDialog::Rejected, unless the dialog closed itself
};

} // namespace platform
