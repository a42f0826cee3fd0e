// Runs an event handler that the event loop (a user action, the window system, a queued
// activation) raised, where no procedure of the program is there to take its error.
#pragma once

#include "platform/values/vb_error.h"

#include <QString>
#include <utility>

namespace vb {

// The text the user reads for an error that ended a handler: "Run-time error '384':", a
// blank line and the error's description.
QString unhandledErrorText(const Error& error);

// Reports an error that ended an event handler raised from the event loop: the user sees it
// in a message box (one at a time), and it is logged. The handler stops at the failing
// statement; the program goes on with the next event.
void reportUnhandledError(const Error& error);

// Calls a handler raised from the event loop. A vb::Error ends that handler only and is
// reported; it never unwinds through Qt's event dispatch.
template <typename Handler>
void runEventHandler(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const Error& error) {
        reportUnhandledError(error);
    }
}

} // namespace vb
