// The Single results of the algebra windows' calculations: a negative zero read as 0, and a
// double result rounded to a Single.
#pragma once

#include "common/format/double_result.h"

// A negative zero reads as 0.
inline double unsignedZero(double value) {
    return value == 0 ? 0.0 : value;
}

// A double result rounded to a Single as the algebra windows store their results: beyond the
// Single range it becomes an infinity of its sign, rather than a conversion without a defined
// value.
inline float algebraToSingle(double value) {
    return singleOrInfinity(value);
}
