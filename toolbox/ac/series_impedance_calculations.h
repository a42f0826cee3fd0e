// Series impedance: the reactances of C and L at a frequency and the impedance they make
// with R, and the result rows that show them.
#pragma once

#include "toolbox/calculator_result.h"

#include <QString>

// Xc = 1 / (2π × F × C) and XL = 2π × F × L, in ohms.
double capacitiveReactance(double F, double C);
double inductiveReactance(double F, double L);
// Z = √(R² + X²), X the net reactance, in ohms.
double seriesImpedance(double R, double X);

// A reactance carried into an impedance's worked line with `figures` significant figures:
// FormatCarried's text, or the value rounded to those figures where FormatCarried stops short
// of them (its text reads within a millionth of the value: 6283.19 for 6283.1855).
QString reactanceOperand(double X, int figures);

// "Reactance of <C> at <F>" or "Reactance Xc" while C or F is 0, and "Impedance Z".
CalculatorResults rcImpedanceResults(double R, double C, double F);
// "Reactance of <L> at <F>" or "Reactance XL" while L or F is 0, and "Impedance Z".
CalculatorResults rlImpedanceResults(double R, double L, double F);
// Both reactances and "Impedance Z"; every value empty while C, L or F is 0.
CalculatorResults rclImpedanceResults(double R, double C, double L, double F);

// The worked lines: R and the reactance put into the formula, "Z = √(100² + 318.31²) =
// 333.65R", or "Z = √(25² + (160.76 - 51.836)²) = 111.76R" with both; "" while the reactance
// they need has no value.
QString rcImpedanceLine(double R, double C, double F);
QString rlImpedanceLine(double R, double L, double F);
QString rclImpedanceLine(double R, double C, double L, double F);
