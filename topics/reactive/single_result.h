// The single-precision result of a step that resumes after a failure: a division by zero, an
// overflow or a root of a negative number leaves the result at 0, as the windows of reactive
// circuits print it.
#pragma once

#include "platform/values/degree_trigonometry.h"

#include <cmath>
#include <limits>

// A step's double result where there is none to show.
inline constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();

inline float singleOrZero(double value) {
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return 0;
    return static_cast<float>(value);
}

// Atn(opposite / adjacent) in degrees; 0 when the division fails.
inline float phaseDegrees(double opposite, double adjacent) {
    if (adjacent == 0)
        return 0;
    return singleOrZero(vb::atanDegrees(opposite / adjacent));
}
