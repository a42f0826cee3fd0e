// Rectangular numbers added and subtracted, and converted to and from polar form, with their
// result rows. Angles are degrees.
#pragma once

#include "toolbox/calculator_result.h"

// "7 -j3": the real part bracketed when negative, the sign of the imaginary part before j.
QString complexRectangularText(double real, double imaginary);
// "Rectangular No. " and the sum, or the difference, of two rectangular numbers.
CalculatorResults complexSumResults(double firstReal, double firstImaginary, double secondReal,
                                    double secondImaginary);
CalculatorResults complexDifferenceResults(double firstReal, double firstImaginary,
                                           double secondReal, double secondImaginary);

// The angle of r + jj in degrees: the arctangent of j over r, 180 added for a negative real
// part with a positive j and taken away with a negative one; on the imaginary axis ±90 by the
// sign of j (0 + j0 is 0), on the negative real axis 180.
double complexAngle(double real, double imaginary);
// "Polar form amplitude" with √(r² + j²), and "Angle Ø" with the angle.
CalculatorResults complexPolarResults(double real, double imaginary);

// The rectangular parts of a polar number, as Singles.
struct ComplexParts {
    float real;
    float imaginary;
};
ComplexParts complexRectangularParts(double amplitude, double angleDegrees);
// "Rectangular No. " and "53.13  +j14.24": the real part, a blank, then " +j" or " -j" and
// the imaginary part's magnitude.
CalculatorResults complexRectangularResults(double amplitude, double angleDegrees);
