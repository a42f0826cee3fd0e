// The script language's operators on values, with its type rules: Integer results widen to
// Long and then Double when they overflow, texts are read as numbers in arithmetic, Null
// passes through, and a Double that overflows is error 6.
#pragma once

#include "script_value.h"
#include "syntax_tree.h"

#include <optional>

namespace vb::script {

ScriptValue add(const ScriptValue& left, const ScriptValue& right);
ScriptValue subtract(const ScriptValue& left, const ScriptValue& right);
ScriptValue multiply(const ScriptValue& left, const ScriptValue& right);
ScriptValue divide(const ScriptValue& left, const ScriptValue& right);
ScriptValue integerDivide(const ScriptValue& left, const ScriptValue& right);
ScriptValue modulo(const ScriptValue& left, const ScriptValue& right);
ScriptValue power(const ScriptValue& left, const ScriptValue& right);
ScriptValue concatenate(const ScriptValue& left, const ScriptValue& right);
ScriptValue negate(const ScriptValue& operand);
ScriptValue logicalNot(const ScriptValue& operand);
// And, Or, Xor, Eqv and Imp: logical on Booleans, bitwise on numbers.
ScriptValue logical(Operator op, const ScriptValue& left, const ScriptValue& right);

// Which operands of a comparison were written as literals. A number compared with a text
// is taken as smaller, unless one side is a literal: then the other side is converted to
// the literal's kind ("3" = 3 is True when 3 is written in the code).
struct Literals {
    bool left = false;
    bool right = false;
};

// -1, 0 or 1; nothing when either side is Null. Type mismatch (13) for arrays and objects.
std::optional<int> compare(const ScriptValue& left, const ScriptValue& right, Literals literals);
// The comparison operators: True, False or Null.
ScriptValue comparison(Operator op, const ScriptValue& left, const ScriptValue& right,
                       Literals literals);
// Is: whether two object references are the same object (Object required, 424, otherwise).
ScriptValue sameObject(const ScriptValue& left, const ScriptValue& right);

// Any binary operator other than Is and the comparisons.
ScriptValue binaryOperation(Operator op, const ScriptValue& left, const ScriptValue& right);

} // namespace vb::script
