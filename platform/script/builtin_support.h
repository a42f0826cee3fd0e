// What the built-in functions and the operators share: a call's arguments, the error a bad
// argument raises, a real result refused when it overflows, and the clock's time of day.
#pragma once

#include "evaluator.h"
#include "script_error.h"

#include <cmath>
#include <span>

namespace vb::script {

using Arguments = BuiltinArguments;

// 5, Invalid procedure call: an argument outside what the function accepts.
[[noreturn]] inline void invalidArgument() {
    throw ScriptError(ScriptErrorNumber::InvalidProcedureCall);
}

// A real result, or 6 (Overflow) when it is infinite or not a number.
inline ScriptValue checkedReal(double value) {
    if (!std::isfinite(value))
        throw ScriptError(ScriptErrorNumber::Overflow);
    return ScriptValue::real(value);
}

// The seconds since midnight of the host's clock, with their fraction (Timer, Randomize).
inline double secondsSinceMidnight(Runtime& runtime) {
    return runtime.host().currentDateTime().time().msecsSinceStartOfDay() / 1000.0;
}

} // namespace vb::script
