// Degrees to radians and back: the converted angle's row, empty while no angle is entered
// and "error" beyond a whole turn.
#pragma once

#include "toolbox/calculator_constants.h"
#include "toolbox/calculator_result.h"

// Degrees per radian, the Single quotient of 180 and 3.1415927 (57.295776); its inverse is
// RadiansPerDegree.
inline constexpr double AngleDegreesPerRadian = static_cast<double>(180.0f / 3.1415927f);

// "Radians " and the angle in radians as a plain decimal; empty for 0 degrees, "error" above
// 6.29 radians.
CalculatorResults angleRadiansResults(double degrees);
// "Degrees " and the angle in degrees; empty for 0 radians, "error" above 360 degrees.
CalculatorResults angleDegreesResults(double radians);
