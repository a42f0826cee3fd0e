// The results of the twelve rules of algebraic shorthand for the values a and b, worked in
// double from the values as entered and each written by FormatValue: a result beyond a Single's
// range still shows, in exponent form (1E+120).
#pragma once

#include <QString>
#include <optional>

// The result text of rule `rule` (1 to 12). None for rules 1 and 2, which have no result, and
// for a result that has no value (the fourth root of a negative a): that result is left out of
// the drawing.
std::optional<QString> algebraShorthandResult(int rule, float a, float b);
