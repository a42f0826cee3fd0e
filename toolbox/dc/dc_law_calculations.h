// Ohm's law, DC power, Kirchhoff's laws and a resistor's working values: the formulas, the
// result rows (a value is "" while an input it needs is 0) and the worked lines ("" likewise).
#pragma once

#include "toolbox/calculator_result.h"

#include <QString>

// Ohm's law: I = V / R, V = I × R, R = V / I.
CalculatorResults ohmsLawCurrentResults(double V, double R);
CalculatorResults ohmsLawVoltageResults(double I, double R);
CalculatorResults ohmsLawResistanceResults(double V, double I);
QString ohmsLawCurrentLine(double V, double R);
QString ohmsLawVoltageLine(double I, double R);
QString ohmsLawResistanceLine(double V, double I);

// DC power from two of V, I and R: the power and the third quantity.
CalculatorResults dcPowerFromVIResults(double V, double I);
CalculatorResults dcPowerFromIRResults(double I, double R);
CalculatorResults dcPowerFromVRResults(double V, double R);
QString dcPowerFromVILine(double V, double I);
QString dcPowerFromIRLine(double I, double R);
QString dcPowerFromVRLine(double V, double R);

// Kirchhoff's current law: the signed currents into a node, the current out of it is their
// sum. Voltage law: round a loop, V3 = E - V1 - V2. Zero is a value here, so nothing blanks.
CalculatorResults kirchhoffCurrentResults(double I1, double I2, double I3);
CalculatorResults kirchhoffVoltageResults(double E, double V1, double V2);
QString kirchhoffCurrentLine(double I1, double I2, double I3);
QString kirchhoffVoltageLine(double E, double V1, double V2);

// A resistor's working limits from its power rating: V = √(P × R), I = √(P / R).
CalculatorResults workingValueResults(double R, double P);
QString workingValueLine(double R, double P);
