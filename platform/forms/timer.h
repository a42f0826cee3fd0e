// A timer: raises Tick every Interval milliseconds while it is enabled and the interval is
// above 0. It has no visible part. Tests drive it with TriggerTick, never by waiting.
#pragma once

#include "platform/forms/control.h"

class QTimer;

namespace vb {

class Timer : public Control {
    Q_OBJECT
public:
    explicit Timer(QWidget* parent = nullptr);

    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    // The timer's own switch (not affected by the form being disabled).
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isRunning() const { return enabled_ && interval_ > 0; }

    // Does what the running timer does when its interval has passed: raises Tick. Returns
    // false, raising nothing, when the timer is not running.
    bool TriggerTick();

    // Whether running timers tick on the wall clock (the default). Tests turn it off before
    // any window exists and raise every tick with TriggerTick, so that on a slow machine no
    // tick arrives unasked while a test opens a window or waits for the window manager.
    static void SetWallClockTicks(bool ticking);

Q_SIGNALS:
    void Tick();

private:
    void restart();

    QTimer* timer_;
    int interval_ = 0;
    bool enabled_ = true;
};

} // namespace vb
