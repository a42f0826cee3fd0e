// An object the host adds to a script engine (such as the workbench's "Output"): a set of
// named methods and properties that scripts call, implemented by the host.
#pragma once

#include "script_value.h"

#include <QStringList>
#include <span>

namespace vb {

class ScriptObject {
public:
    virtual ~ScriptObject() = default;

    // The names of the object's methods and properties. Scripts find them ignoring case.
    virtual QStringList memberNames() const = 0;

    // Calls the method at `member` (an index into memberNames()), or reads that property,
    // with the arguments the script passed. A member that cannot take them throws
    // vb::Error (450 for a wrong number of arguments); the script sees that error.
    virtual ScriptValue invoke(int member, std::span<const ScriptValue> arguments) = 0;

    // Writes a property (obj.Member = value). Objects without writable properties keep the
    // default, which refuses with error 438.
    virtual void setProperty(int member, const ScriptValue& value);
};

} // namespace vb
