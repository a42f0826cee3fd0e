// Messages of the original language's standard runtime errors.
#include "vb_error.h"

namespace vb {

// The Error constructor that takes only an ErrorNumber gets its description here, so a new
// enumerator needs its own case as well, or its errors carry the general text of the default.
QString Error::standardDescription(int number) {
    switch (number) {
    case 5: return QStringLiteral("Invalid procedure call or argument");
    case 6: return QStringLiteral("Overflow");
    case 7: return QStringLiteral("Out of memory");
    case 9: return QStringLiteral("Subscript out of range");
    case 11: return QStringLiteral("Division by zero");
    case 13: return QStringLiteral("Type mismatch");
    case 28: return QStringLiteral("Out of stack space");
    case 91: return QStringLiteral("Object variable not set");
    case 380: return QStringLiteral("Invalid property value");
    case 424: return QStringLiteral("Object required");
    case 438: return QStringLiteral("Object doesn't support this property or method");
    case 482: return QStringLiteral("Printer error");
    // Numbers without a case end here, 10 for example, so the lookup gives some text for whatever
    // number comes in.
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

} // namespace vb
