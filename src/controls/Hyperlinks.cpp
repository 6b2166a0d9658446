/*
 * Colours registered labels by whether the mouse pointer is over them. CreateHyperlink appends a
 * record and starts the polling timer; each HyperLinkWork pass tests the pointer against the
 * labels' rectangles and recolours through designLink when the wanted colour changes.
 * HyperLinkWork also records the form whose timer CreateHyperlink starts, so it has to run first.
 * Once no recorded window is left, it stops the timer and empties the list.
 */
#include "controls/Hyperlinks.h"

#include "controls/OleColor.h"
#include "controls/Twips.h"

#include <QCursor>
#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace {

// One source shared by every Hyperlinks object, made on first use; while it is empty, CursorPos
// asks QCursor.
std::function<QPoint()>& cursorSource() {
    static std::function<QPoint()> source;
    return source;
}

QTimer* linkTimer(QWidget* form) {
    return form ? form->findChild<QTimer*>(QStringLiteral("tmrLink"), Qt::FindDirectChildrenOnly)
                : nullptr;
}

} // namespace

void Hyperlinks::CreateHyperlink(QWidget* ParentForm, QLabel* Label, quint32 LabelColor,
                                 quint32 LabelColorMouseOver) {
    HyperLinkRecord record;
    record.LabelColor = LabelColor;
    record.LabelColorMouseOver = LabelColorMouseOver;
    record.FormHwnd = ParentForm;
    record.LinkForm = ParentForm;
    record.LinkLabel = Label;
    HyperLinks_.append(record);

    // The recorded form's timer, not ParentForm's.
    if (QTimer* timer = linkTimer(LinkParentForm_))
        timer->start(kIntervalMs);
}

void Hyperlinks::HyperLinkWork(QWidget* ParentForm) {
    LinkParentForm_ = ParentForm;
    if (HyperLinks_.isEmpty())
        return;

    bool anyLive = false;
    for (HyperLinkRecord& record : HyperLinks_) {
        if (!record.FormHwnd)
            continue; // retired: its window is gone
        anyLive = true;
        const bool over = IsMouseOver(record.LinkForm, record.LinkLabel);
        const quint32 wanted = over ? record.LabelColorMouseOver : record.LabelColor;
        // CurrentColor starts empty, which equals no colour, so a new record is painted on its
        // first pass even when the wanted colour is 0 (black).
        if (record.CurrentColor == wanted)
            continue;
        // A label gone before its window ends the pass; the next tick retries.
        if (!record.LinkLabel)
            return;
        record.CurrentColor = wanted;
        designLink(record.LinkLabel, wanted);
        if (over)
            record.LinkLabel->repaint();
    }

    // Retired records stay in the list until the last window is gone, then all go together.
    if (!anyLive) {
        if (QTimer* timer = linkTimer(ParentForm))
            timer->stop();
        HyperLinks_.clear();
    }
}

bool Hyperlinks::IsMouseOver(QWidget* ParentForm, QLabel* Label) {
    if (!ParentForm || !Label)
        return false;
    // The label's place in the form, through any frames it sits in.
    double left = 0;
    double top = 0;
    const QWidget* widget = Label;
    // Adds up offsets along the parent chain: a label at 300 in a frame at 1200 gives 1500.
    // Running out of parents means ParentForm does not contain the label.
    for (; widget && widget != ParentForm; widget = widget->parentWidget()) {
        left += Twips::left(widget);
        top += Twips::top(widget);
    }
    if (widget != ParentForm)
        return false;
    const double right = left + Twips::width(Label);
    const double bottom = top + Twips::height(Label);

    const QPoint topLeft =
        ParentForm->mapToGlobal(QPoint(Twips::toPixelsX(left), Twips::toPixelsY(top)));
    const QPoint bottomRight =
        ParentForm->mapToGlobal(QPoint(Twips::toPixelsX(right), Twips::toPixelsY(bottom)));
    const QPoint pointer = CursorPos();
    // Both ends count, so a label spanning 100 to 140 is also hit at 140.
    return topLeft.x() <= pointer.x() && pointer.x() <= bottomRight.x() &&
           topLeft.y() <= pointer.y() && pointer.y() <= bottomRight.y();
}

void Hyperlinks::designLink(QLabel* Label, quint32 LabelColor) {
    QPalette palette = Label->palette();
    palette.setColor(QPalette::WindowText, OleColor::toQColor(LabelColor));
    Label->setPalette(palette);
    QFont font = Label->font();
    font.setUnderline(true);
    Label->setFont(font);
}

QPoint Hyperlinks::CursorPos() {
    const std::function<QPoint()>& source = cursorSource();
    return source ? source() : QCursor::pos();
}

void Hyperlinks::setCursorPosSource(std::function<QPoint()> source) {
    cursorSource() = std::move(source);
}

void resetHyperlinksForTests() {
    Hyperlinks::setCursorPosSource(nullptr);
}
