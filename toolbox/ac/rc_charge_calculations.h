// The charging capacitor: its voltage a time after switch-on and the RC time constant, and
// the result rows that show them.
#pragma once

#include "toolbox/calculator_result.h"

// Vc = (1 - e^(-t / (C × R))) × V, in volts.
double capacitorVoltage(double V, double C, double R, double t);
// T = R × C, in seconds.
double rcTimeConstant(double R, double C);

// "Voltage after " and the time, and the voltage; both texts empty while an input is 0.
CalculatorResults rcGrowthResults(double V, double C, double R, double t);
// "RC time constant" and the time; the value empty while R or C is 0.
CalculatorResults rcTimeConstantResults(double R, double C);
