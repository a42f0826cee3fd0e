// The sides and angles of a right-angled triangle, and their result rows. Lengths are
// centimetres; a hypotenuse shorter than the other given side is "error.".
#pragma once

#include "toolbox/calculator_result.h"

// The side of a right-angled triangle from the other two, by Pythagoras.
enum class TriangleSide { Base, Hypotenuse, Height };

// The side's name ("Base ") and length: empty while a given length is 0, "error." (which
// wins over empty) where the hypotenuse is shorter than the other given side. The lengths are
// Singles, as the window holds them.
CalculatorResults triangleSideResults(TriangleSide side, float hypotenuse, float height,
                                      float base);

// The angle between base and hypotenuse, by the function whose two sides are given.
enum class TriangleFunction { Sine, Cosine, Tangent };

// The angle in degrees from two sides: height over hypotenuse (sine), base over hypotenuse
// (cosine), height over base (tangent); a height equal to the hypotenuse is 90 degrees.
double triangleAngle(TriangleFunction function, double hypotenuse, double height, double base);

// "Angle " and the angle: empty while a given length is 0. A hypotenuse shorter than the
// other given side (sine and cosine) ends the calculation early with "error.".
CalculatorResults triangleAngleResults(TriangleFunction function, double hypotenuse, double height,
                                       double base);
