// Arithmetic on the range a printed value stands for: every value its rounding allows, with
// the value read at face beside it. Qt Core only.
#pragma once

#include <QString>

namespace linecheck {

struct Range {
    enum class State {
        Value,     // lo..hi, face inside
        Undefined, // a division by a printed 0, "undefined", a function outside its domain
        Unbounded, // a division by a range that takes in 0: nothing can be said
    };
    State state = State::Value;
    double lo = 0;
    double hi = 0;
    double face = 0; // worked from the numbers as printed

    static Range exact(double value) { return Range{State::Value, value, value, value}; }
    static Range around(double value, double half) {
        return Range{State::Value, value - half, value + half, value};
    }
    static Range undefined() { return Range{State::Undefined, 0, 0, 0}; }
    static Range unknown() { return Range{State::Unbounded, 0, 0, 0}; }

    bool isUndefined() const { return state == State::Undefined; }
    bool isBounded() const { return state == State::Value; }
};

Range negate(const Range& a);
Range magnitude(const Range& a);
Range add(const Range& a, const Range& b);
Range subtract(const Range& a, const Range& b);
Range multiply(const Range& a, const Range& b);
// Undefined when the divisor's face is 0; unbounded when its range takes in 0 otherwise.
Range divide(const Range& a, const Range& b);
// a^b for a whole index, or for a positive base.
Range raise(const Range& a, const Range& b);
Range squareRoot(const Range& a);
// The whole part of a value, as a program's Int gives it: the whole number at or below it.
Range wholePart(const Range& a);
Range logarithm(const Range& a, double base);
// sin, cos, tan of an angle in degrees or radians; tan at its poles is undefined.
Range trigonometry(const QString& name, const Range& angle, bool radians);
// asin, acos, atan (name "sin", "cos", "tan"), the angle in degrees or radians.
Range inverseTrigonometry(const QString& name, const Range& value, bool radians);

// Whether two ranges share a value, allowing the rounding of the single-precision arithmetic
// the windows work in.
bool meet(const Range& a, const Range& b);
// Whether two ranges share a value with no allowance but a double's own rounding: sums of money
// are held to the penny.
bool meetExactly(const Range& a, const Range& b);
// Whether one range lies wholly above 0 and the other wholly below it.
bool oppositeSigns(const Range& a, const Range& b);

} // namespace linecheck
