// Voltage and current dividers and the balanced Wheatstone bridge: the formulas, the result
// rows (a value is "" while an input it needs is 0) and the worked lines ("" likewise).
#pragma once

#include "toolbox/calculator_result.h"

#include <QString>

// Vout = Vin × R2 / (R1 + R2) across R2, and the current I = Vin / (R1 + R2) through both.
CalculatorResults voltageDividerResults(double Vin, double R1, double R2);
QString voltageDividerLine(double Vin, double R1, double R2);

// The total current It shared by R1 and R2 in parallel: I1 = It × R2 / (R1 + R2) through R1,
// I2 = It × R1 / (R1 + R2) through R2.
CalculatorResults currentDividerResults(double It, double R1, double R2);
QString currentDividerLine(double It, double R1, double R2);

// At balance Rx = R2 × R3 / R1.
CalculatorResults wheatstoneResults(double R1, double R2, double R3);
QString wheatstoneLine(double R1, double R2, double R3);
