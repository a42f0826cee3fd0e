// Reporting of errors that end handlers raised from the event loop.
#include "platform/forms/event_handler.h"

#include <QtDebug>

namespace vb {

void reportUnhandledError(const Error& error) {
    qWarning().noquote() << QStringLiteral("Run-time error %1: %2 (the event handler stopped)")
                                .arg(error.number())
                                .arg(error.description());
}

} // namespace vb
