// Running what the event loop has pending, deterministically and without waiting: the
// tests reach the tools' driver under their own namespace.
#pragma once

#include "tools/ui_driver/pending_events.h"

namespace vb::test {

using ui_driver::runPendingEvents;

} // namespace vb::test
