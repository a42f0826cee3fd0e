// Running what the event loop has pending, deterministically and without waiting.
#pragma once

namespace ui_driver {

// Delivers every posted event, window-system event and deferred deletion now, pass after
// pass, until a pass delivers nothing new (at most a fixed number of passes). Never sleeps
// and never waits for a timer.
void runPendingEvents();

} // namespace ui_driver
