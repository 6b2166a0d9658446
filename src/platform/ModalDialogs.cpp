/*
 * Routes modal dialogs through a replaceable service, so that showModal() need not block when
 * another one is installed.
 */
#include "platform/ModalDialogs.h"

#include <QDialog>

namespace platform {

namespace {
using DialogsSeam = Seam<ModalDialogs, QtModalDialogs>;
}

ModalDialogs& ModalDialogs::instance() {
    return DialogsSeam::get();
}
void ModalDialogs::install(ModalDialogs* dialogs) {
    DialogsSeam::install(dialogs);
}

int QtModalDialogs::exec(QDialog* dialog) {
    // Blocks in a nested event loop; the caller keeps ownership of the dialog.
    return dialog->exec();
}

int showModal(QDialog* dialog) {
    return ModalDialogs::instance().exec(dialog);
}

} // namespace platform
