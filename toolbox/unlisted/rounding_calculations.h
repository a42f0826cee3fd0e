// Square roots and rounding to a number of decimal places, and their result rows.
#pragma once

#include "toolbox/calculator_result.h"

#include <QString>

// "0." followed by `places` "0": a leading zero and every place asked for (0.50, 5.00).
QString roundingPattern(int places);
// "To 1 decimal place", "To 2 decimal places".
QString roundingName(int places);

// "Square root of N " and the root of the number as a plain decimal.
CalculatorResults roundingSquareRootResults(double number);
// roundingName(n) and the number through the pattern of n places (halves away from zero; a
// number that rounds to zero reads without a minus: 0.0); full precision does not change it.
CalculatorResults roundingResults(double number, int places);
