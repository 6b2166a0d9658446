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
    QWidget* parent = owner ? owner : QApplication::activeWindow();
    QMessageBox box(icon == Icon::Critical ? QMessageBox::Critical : QMessageBox::Information,
                    title, text, QMessageBox::Ok, parent);
    box.exec();
}

void QtMessageBoxes::beep() {
    QApplication::beep();
}

} // namespace platform
