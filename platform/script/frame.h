// One active call of a procedure, how a statement hands control on, and the places a
// statement finds the variables it reads or changes.
#pragma once

#include "operators.h"
#include "runtime.h"

#include <QVarLengthArray>

namespace vb::script {

class Procedure;

// One active call: its local values and the variables its by-reference parameters name.
struct Frame {
    Runtime& runtime;
    ScriptValue* locals;
    ScriptValue* const* references;
    bool resumeNext = false; // On Error Resume Next in force
};

// How a statement hands control on: to the next statement, or out of a loop or procedure.
enum class Flow : quint8 { Next, ExitFor, ExitDo, ExitProcedure };

// An element of an array variable, as passed to a by-reference parameter.
struct ElementReference {
    ScriptValue* array = nullptr;
    QVarLengthArray<qint32, 4> indexes;
};

// A whole number as the whole-number operators make it: its value and whether it is a Long
// (an Integer otherwise). `found` is false when it could not be had without evaluating; then
// the other fields mean nothing. Small enough to come back in two registers.
struct TypedWhole {
    qint64 value = 0;
    bool found = false;
    bool atLeastLong = false;
};

// A variable a statement reads or changes where it is stored, found as its expression finds
// it in place: a procedure's own variable, a by-reference parameter, or a name left undeclared
// while it is no global (then the procedure's own slot holds it).
struct VariableSlot {
    enum class Kind : quint8 { Local, Reference, ImplicitLocal };
    Kind kind = Kind::Local;
    int index = 0;
    const GlobalSymbol* symbol = nullptr; // ImplicitLocal
    // The variable, or null when the undeclared name has become a global's.
    Q_ALWAYS_INLINE ScriptValue* find(Frame& frame) const {
        if (kind == Kind::ImplicitLocal)
            return symbol->kind == GlobalSymbol::Kind::Unused ? &frame.locals[index] : nullptr;
        if (kind == Kind::Local)
            return &frame.locals[index];
        return frame.references[index];
    }
};

// Whole-number arithmetic (+, -, *, Mod, \) or a comparison of a variable with a whole-number
// constant on the right (n Mod 10, n \ 10, n > 0): worked by a statement from the variable's
// slot, without asking the expression. A divisor is never 0.
struct VariableWithConstant {
    VariableSlot variable;
    Operator op = Operator::Add;
    qint64 constant = 0;
    bool constantLong = false; // the constant is a Long (an Integer otherwise)
};

} // namespace vb::script
