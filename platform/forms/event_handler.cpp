// Reporting of errors that end handlers raised from the event loop.
#include "platform/forms/event_handler.h"

#include "platform/forms/message_box.h"

#include <QScopedValueRollback>
#include <QtDebug>

namespace vb {

namespace {

// True while the error box is open: a handler that fails again meanwhile (a timer ticking
// under the modal box) is logged, not stacked as a second box over the first.
bool& errorBoxOpen() {
    static bool open = false;
    return open;
}

} // namespace

QString unhandledErrorText(const Error& error) {
    return QStringLiteral("Run-time error '%1':\n\n%2")
        .arg(error.number())
        .arg(error.description());
}

void reportUnhandledError(const Error& error) {
    qWarning().noquote() << QStringLiteral("Run-time error %1: %2 (the event handler stopped)")
                                .arg(error.number())
                                .arg(error.description());
    if (errorBoxOpen())
        return;
    const QScopedValueRollback<bool> open(errorBoxOpen(), true);
    MsgBox(unhandledErrorText(error), vbOKOnly + vbCritical);
}

} // namespace vb
