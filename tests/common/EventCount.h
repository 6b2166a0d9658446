#pragma once

#include <QObject>

// Counts the events that reach the objects it filters.
class EventCount : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        ++count;
        return QObject::eventFilter(watched, event);
    }
};
