// A window's timer as the topic windows create them.
#include "common/framework/window_timer.h"

#include "platform/forms/timer.h"

vb::Timer* makeTimer(QWidget* parent, const QString& name, int intervalMs) {
    auto* timer = new vb::Timer(parent);
    timer->SetName(name);
    timer->SetEnabled(false);
    timer->SetInterval(intervalMs);
    return timer;
}
