// Square roots and rounding to a number of decimal places, and their result rows.
#pragma once

#include "toolbox/calculator_result.h"

#include <QString>

// "#." followed by `places` "#": no leading zero, no trailing zeros, the point always written.
QString roundingPattern(int places);

// "Square root of N " and the root of the number as a plain decimal.
CalculatorResults roundingSquareRootResults(double number);
// "To n decimal places" and the number through the pattern of n places (halves away from
// zero); full precision does not change it.
CalculatorResults roundingResults(double number, int places);
