// A capacitor's charge, reactance and value from its plates, and an inductor's induced EMF,
// value from its winding and reactance; with the result rows and worked lines that show them.
// Plate and core areas are in cm² and lengths in cm, as the value-entry dialog gives them.
#pragma once

#include "toolbox/calculator_result.h"

#include <QString>

// The permittivity and permeability of free space, in F/m and H/m (μ0 = 4π × 10⁻⁷).
inline constexpr double PermittivityOfFreeSpace = 8.854e-12;
double permeabilityOfFreeSpace();

// Q = C × V, in coulombs.
double capacitorCharge(double C, double V);
// C = ε0 × εr × A / d, in farads.
double parallelPlateCapacitance(double relativePermittivity, double areaCm2, double spacingCm);
// e = L × ΔI / Δt, in volts.
double inducedEmf(double L, double currentChange, double timeTaken);
// L = μ0 × μr × N² × A / l, in henries.
double coilInductance(double relativePermeability, double turns, double areaCm2, double lengthCm);

// Each result row is empty while an input it needs is 0; each worked line is "" then.
CalculatorResults capacitorChargeResults(double C, double V);
QString capacitorChargeWorkedLine(double C, double V);
CalculatorResults capacitorReactanceResults(double C, double f);
QString capacitorReactanceWorkedLine(double C, double f);
CalculatorResults capacitorValueResults(double relativePermittivity, double areaCm2,
                                        double spacingCm);
QString capacitorValueWorkedLine(double relativePermittivity, double areaCm2, double spacingCm);

CalculatorResults inducedEmfResults(double L, double currentChange, double timeTaken);
QString inducedEmfWorkedLine(double L, double currentChange, double timeTaken);
CalculatorResults coilInductanceResults(double relativePermeability, double turns, double areaCm2,
                                        double lengthCm);
QString coilInductanceWorkedLine(double relativePermeability, double turns, double areaCm2,
                                 double lengthCm);
CalculatorResults inductorReactanceResults(double L, double f);
QString inductorReactanceWorkedLine(double L, double f);
