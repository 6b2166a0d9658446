/*
 * Shows message boxes and beeps through a replaceable service whose real form uses Qt.
 */
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

namespace {
using BoxesSeam = Seam<MessageBoxes, QtMessageBoxes>;
}

MessageBoxes& MessageBoxes::instance() {
    return BoxesSeam::get();
}
void MessageBoxes::install(MessageBoxes* boxes) {
    BoxesSeam::install(boxes);
}

void QtMessageBoxes::show(QWidget* owner, Icon icon, const QString& title, const QString& text) {
    // Without an owner the active window becomes the parent, so the box is modal to it; that may
    // be null too, and the box then has no parent.
    QWidget* parent = owner ? owner : QApplication::activeWindow();
    // Texts break lines with CR LF, as Windows message texts do.
    QString shown = text;
    // Works on a copy, as text is const. Only the pair is replaced; a lone LF already breaks the
    // line.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QMessageBox box(icon == Icon::Critical ? QMessageBox::Critical : QMessageBox::Information,
                    title, shown, QMessageBox::Ok, parent);
    // Runs its own event loop until the box is closed, so other events are handled meanwhile.
    box.exec();
}

void QtMessageBoxes::beep() {
    QApplication::beep();
}

} // namespace platform
