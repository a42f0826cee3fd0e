// The script language's built-in functions (Abs, Left, InputBox, ...) and named constants
// (vbCrLf, vbYes, ...), each list written out in one function.
#pragma once

#include "evaluator.h"

#include <QHash>
#include <utility>
#include <vector>

namespace vb::script {

// Every built-in function with its argument counts.
std::vector<Builtin> builtinFunctions();
// Every named constant.
std::vector<std::pair<QString, ScriptValue>> builtinConstants();

// The two lists, looked up by name ignoring case.
class BuiltinTable {
public:
    BuiltinTable();
    BuiltinTable(const BuiltinTable&) = delete; // the index points into the list
    BuiltinTable& operator=(const BuiltinTable&) = delete;
    const Builtin* function(const QString& lowerCaseName) const;
    const ScriptValue* constant(const QString& lowerCaseName) const;

private:
    std::vector<Builtin> functions_;
    QHash<QString, const Builtin*> functionIndex_;
    QHash<QString, ScriptValue> constants_;
};

} // namespace vb::script
