/*
 * Runs a dialog without waiting for the user: its own result counts only if onShow closed it,
 * otherwise the preset one.
 */
#include "platform/fakes/FakeModalDialogs.h"

#include <QDialog>

namespace platform {

int FakeModalDialogs::exec(QDialog* dialog) {
    shown.append(dialog->objectName());
    dialog->setResult(result);
    dialog->show();
    if (onShow)
        onShow(dialog);
    const int outcome = dialog->isVisible() ? result : dialog->result();
    dialog->hide();
    return outcome;
}

} // namespace platform
