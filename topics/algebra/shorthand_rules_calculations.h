// The results of the twelve rules of algebraic shorthand for the values a and b: products
// evaluated left to right in Single, the powers of rules 5, 6 and 9 in double precision
// rounded to Single, each written by FormatValue.
#pragma once

#include <QString>
#include <optional>

// The result text of rule `rule` (1 to 12). None for rules 1 and 2, which have no result, and
// for a result that leaves the Single range or has no value (the fourth root of a negative a):
// that result is left out of the drawing.
std::optional<QString> algebraShorthandResult(int rule, float a, float b);
