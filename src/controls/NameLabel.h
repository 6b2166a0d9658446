#pragma once

#include <QLabel>

// A label on the map: a name in a filled box. It fills its box in its own
// paint instead of through autoFillBackground: the repaint of a view then
// does not treat dozens of labels as opaque and cut each of them out of the
// region of every widget below, which costs more than painting the map under
// them. And a view that sets many captions sizes each as adjustSize() would,
// from the sizes it has met before for the same text in the same setting.
class NameLabel : public QLabel {
    Q_OBJECT

public:
    explicit NameLabel(QWidget* parent = nullptr);

    // setText(), then the size adjustSize() gives it.
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
};
