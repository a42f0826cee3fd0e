// Degrees to radians and back: the converted angle's row, empty while no angle is entered
// and "error" beyond a whole turn.
#pragma once

#include "toolbox/calculator_result.h"

// "Radians " and the angle in radians as a plain decimal; empty for 0 degrees, "error" above
// 6.29 radians.
CalculatorResults angleRadiansResults(double degrees);
// "Degrees " and the angle in degrees; empty for 0 radians, "error" above 360 degrees.
CalculatorResults angleDegreesResults(double radians);
