// Pending-event helper for tests.
#include "tests/support/pending_events.h"

#include <QCoreApplication>
#include <QEvent>

namespace vb::test {

void runPendingEvents() {
    // Activation arrives one pass after it is asked for, and a queued transition one more;
    // a handler may queue another step. A few passes settle any chain the runtime makes.
    constexpr int Passes = 6;
    for (int pass = 0; pass < Passes; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace vb::test
