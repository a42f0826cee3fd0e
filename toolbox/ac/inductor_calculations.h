// The inductor: its current a time after switch-on, the RL time constant, the resonant
// frequency with a capacitor and its stored energy, and the result rows that show them.
#pragma once

#include "toolbox/calculator_result.h"

// IL = (1 - e^(-(R × t) / L)) × I, in amperes.
double inductorCurrent(double I, double L, double R, double t);
// T = L / R, in seconds.
double rlTimeConstant(double L, double R);
// F = 1 / (2π √(L × C)), in hertz.
double resonantFrequency(double L, double C);
// E = I² × (0.5 × L), in joules.
double inductorEnergy(double L, double I);

// Each empties its value (and the time of the growth name) while an input it needs is 0.
CalculatorResults currentGrowthResults(double I, double L, double R, double t);
CalculatorResults rlTimeConstantResults(double L, double R);
CalculatorResults resonanceResults(double L, double C);
CalculatorResults storedEnergyResults(double L, double I);
