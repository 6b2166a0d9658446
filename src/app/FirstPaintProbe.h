#pragma once

#include <QObject>

// Ends the event loop once the watched window has painted for the first time,
// and says so on the standard output, so a start-up can be timed as a whole
// process. Only the start-up benchmark
// asks for it, through the environment.
class FirstPaintProbe : public QObject {
    Q_OBJECT

public:
    // The environment variable that asks for the probe.
    static constexpr const char* kVariable = "ZORVAT_QUIT_AFTER_FIRST_PAINT";

    explicit FirstPaintProbe(QObject* window);

    // A probe on window when the environment asks for one, else nothing.
    static void installIfAsked(QObject* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QObject* window_;
    bool painted_ = false;
};
