#pragma once

#include "platform/Seam.h"

class QDialog;

namespace platform {

// Showing a window modally: the call returns when the window has closed.
class ModalDialogs {
public:
    virtual ~ModalDialogs() = default;
    // Returns the dialog's result (QDialog::Accepted or Rejected).
    virtual int exec(QDialog* dialog) = 0;

    static ModalDialogs& instance();
    static void install(ModalDialogs* dialogs);
};

class QtModalDialogs : public ModalDialogs {
public:
    int exec(QDialog* dialog) override;
};

// Shorthand for ModalDialogs::instance().exec(dialog).
int showModal(QDialog* dialog);

} // namespace platform
