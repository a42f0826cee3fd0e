// The default of host objects: properties that cannot be written.
#include "script_object.h"

#include "script_error.h"

namespace vb {

void ScriptObject::setProperty(int, const ScriptValue&) {
    throw ScriptError(ScriptErrorNumber::ObjectDoesNotSupport);
}

} // namespace vb
