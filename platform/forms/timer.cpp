// Timers on QTimer.
#include "platform/forms/timer.h"

#include "platform/forms/event_handler.h"
#include "platform/values/vb_error.h"

#include <QTimer>

namespace vb {

namespace {

// Shared by every timer but read only in restart(), so a change reaches a timer at its next
// SetInterval or SetEnabled; one already counting keeps ticking until then.
bool wallClockTicks = true;

} // namespace

void Timer::SetWallClockTicks(bool ticking) {
    wallClockTicks = ticking;
}

Timer::Timer(QWidget* parent)
    : Control(parent)
    , timer_(new QTimer(this)) {
    Control::SetVisible(false);
    connect(timer_, &QTimer::timeout, this, [this] { runEventHandler([this] { TriggerTick(); }); });
}

void Timer::SetInterval(int milliseconds) {
    if (milliseconds < 0)
        throw Error(ErrorNumber::InvalidPropertyValue);
    interval_ = milliseconds;
    restart();
}

void Timer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    restart();
}

// Stopping first leaves nothing pending when the timer is disabled or its interval is 0. Setting
// even an unchanged value begins the full interval anew.
void Timer::restart() {
    timer_->stop();
    if (isRunning() && wallClockTicks)
        timer_->start(interval_);
}

bool Timer::TriggerTick() {
    if (!isRunning())
        return false;
    Q_EMIT Tick();
    return true;
}

} // namespace vb
