#pragma once

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

// Labels of a dialog that look and feel like web links: a normal colour,
// another while the mouse pointer is over them, always underlined. A fast
// timer of the host polls the pointer; the click is the host's own handler.
//
// Each host keeps one Hyperlinks for all its openings and has a QTimer child
// named "tmrLink" whose timeout calls HyperLinkWork(host). Each time the host
// loads it calls HyperLinkWork(itself) once, which records it and clears out
// what an earlier opening left, then CreateHyperlink for each label. From then
// on the timer polls every 5 ms until no registered label's window is left.
//
// Colours are Windows colour values (&H00BBGGRR).
class Hyperlinks {
public:
    struct HyperLinkRecord {
        quint32 LabelColor = 0;
        quint32 LabelColorMouseOver = 0;
        QPointer<QWidget> LinkForm;
        QPointer<QLabel> LinkLabel;
        // The colour last given to the label; none before the first tick.
        std::optional<quint32> CurrentColor;
        // The host window at registration; null once that window is gone,
        // which retires the record.
        QPointer<QWidget> FormHwnd;
    };

    static constexpr int kIntervalMs = 5;

    // Registers Label of ParentForm and (re)starts the timer of the form the
    // last HyperLinkWork call named; before any such call the label waits.
    void CreateHyperlink(QWidget* ParentForm, QLabel* Label, quint32 LabelColor,
                         quint32 LabelColorMouseOver);
    // One polling step for every registered label. Touches a label only when
    // the pointer enters or leaves it; with no live label left it stops
    // ParentForm's timer and empties the list.
    void HyperLinkWork(QWidget* ParentForm);
    // Whether the pointer is over Label, edges included. The label may sit in
    // a frame or another container of ParentForm.
    static bool IsMouseOver(QWidget* ParentForm, QLabel* Label);
    // A link label as its host designs it: in that colour and underlined, so
    // it looks like a link before the first tick.
    static void designLink(QLabel* Label, quint32 LabelColor);

    const QList<HyperLinkRecord>& HyperLinks() const { return HyperLinks_; }
    QWidget* LinkParentForm() const { return LinkParentForm_; }

    // The mouse pointer's screen position (QCursor::pos); tests set their own
    // source, nullptr puts QCursor::pos back.
    static QPoint CursorPos();
    static void setCursorPosSource(std::function<QPoint()> source);

private:
    QList<HyperLinkRecord> HyperLinks_;
    QPointer<QWidget> LinkParentForm_;
};

// The pointer's source back to QCursor::pos (tests).
void resetHyperlinksForTests();
