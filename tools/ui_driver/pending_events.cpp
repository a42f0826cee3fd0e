// Running pending events for the tools and the tests.
#include "tools/ui_driver/pending_events.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

namespace ui_driver {

void runPendingEvents() {
    // Activation arrives one pass after it is asked for, and a queued transition one more;
    // a handler may queue another step. A few passes settle any chain the runtime makes.
    constexpr int Passes = 6;
    for (int pass = 0; pass < Passes; ++pass) {
        // On X11 the server answers asynchronously: a round trip makes sure every event it
        // has sent for what we asked (activation, focus, expose) is in our queue, even when
        // the machine is busy and the server slow.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
            QGuiApplication::sync();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace ui_driver
