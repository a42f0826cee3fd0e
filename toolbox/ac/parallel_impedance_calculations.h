// Parallel impedance: R in parallel with C, with L, or with both, at a frequency, and the
// result rows and worked lines that show it.
#pragma once

#include "toolbox/calculator_result.h"

#include <QString>

// Z = 1 / √(1/R² + (1/XL - 1/Xc)²), in ohms; a reactance of 0 stands for a branch that is not
// there.
double parallelImpedance(double R, double Xc, double XL);

// The reactance rows (empty while the component or F is 0) and "Impedance Z" (empty while R
// is 0 too).
CalculatorResults parallelRcResults(double R, double C, double F);
CalculatorResults parallelRlResults(double R, double L, double F);
CalculatorResults parallelRclResults(double R, double C, double L, double F);

// "Z = 1/√(1/100² + 1/78.54²) = 61.77R" (values of 1k and more as 4.70k), or "" while an
// input is 0.
QString parallelRcWorkedLine(double R, double C, double F);
QString parallelRlWorkedLine(double R, double L, double F);
QString parallelRclWorkedLine(double R, double C, double L, double F);
