// A double result rounded to a Single as the algebra windows store their results: beyond the
// Single range it becomes an infinity of its sign, rather than a conversion without a defined
// value.
#pragma once

#include <cmath>
#include <limits>

inline float algebraToSingle(double value) {
    if (std::abs(value) > std::numeric_limits<float>::max() && !std::isnan(value))
        return value > 0 ? std::numeric_limits<float>::infinity()
                         : -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}
