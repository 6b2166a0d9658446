/*
 * Stores each box before onShow runs, so the callback finds its own box as the last entry, and
 * clear() resets boxes and beeps but keeps onShow.
 */
#include "platform/fakes/FakeMessageBoxes.h"

namespace platform {

void FakeMessageBoxes::show(QWidget* owner, Icon icon, const QString& title, const QString& text) {
    boxes.append(Box{owner, icon, title, text});
    if (onShow)
        onShow(boxes.last());
}

QStringList FakeMessageBoxes::texts() const {
    QStringList result;
    for (const Box& box : boxes)
        result.append(box.text);
    return result;
}

void FakeMessageBoxes::clear() {
    boxes.clear();
    beepCount = 0;
}

} // namespace platform
