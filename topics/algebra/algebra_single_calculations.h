// A double result rounded to a Single as the algebra windows store their results: beyond the
// Single range it becomes an infinity of its sign, rather than a conversion without a defined
// value.
#pragma once

#include "common/format/double_result.h"

inline float algebraToSingle(double value) {
    return singleOrInfinity(value);
}
