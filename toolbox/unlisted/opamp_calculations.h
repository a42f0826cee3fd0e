// The operational-amplifier circuits: difference amplifier, integrator, differentiator,
// inverting and non-inverting amplifiers and the summing amplifier, and the result rows that
// show them.
#pragma once

#include "toolbox/calculator_result.h"

#include <limits>
#include <span>

// A signed input voltage not yet entered: 0 V is an entry like any other.
inline constexpr double VoltageNotEntered = std::numeric_limits<double>::quiet_NaN();
bool voltageEntered(double volts);

// Vout = -(Rf / Ra) × (Va - Vb), equal input resistors Ra and Rb.
double differenceOutput(double Ra, double Rf, double Va, double Vb);
// Vout = -(Vin × t) / (R × C).
double integratorOutput(double Vin, double t, double R, double C);
// Vout = -(R × C) × (Vin / t).
double differentiatorOutput(double Vin, double t, double R, double C);
// Vout = -Σ(Rf / Ri × Vi); a resistor of 0 (never entered) leaves its term out.
double summingOutput(std::span<const double> R, double Rf, std::span<const double> V);

// "Voltage difference × Av" and the output; empty while Ra or Rf is 0 or Va or Vb is not
// entered.
CalculatorResults differenceResults(double Ra, double Rf, double Va, double Vb);
// "dVout" and "Slope" (volts per millisecond) of an integrator or a differentiator; both
// values empty while t, R or C is 0 or Vin is not entered.
CalculatorResults integratorResults(double Vin, double t, double R, double C);
CalculatorResults differentiatorResults(double Vin, double t, double R, double C);
// "Voltage gain -Av" as a bracketed negative number and "Voltage output "; empty while Rin,
// Rf or Vin is 0.
CalculatorResults invertingResults(double Rin, double Rf, double Vin);
// "Voltage gain Av" (1 + Rf / Rin) and "Voltage output "; empty while Rin, Rf or Vin is 0.
CalculatorResults nonInvertingResults(double Rin, double Rf, double Vin);
// "Voltage Output " and the sum with its own sign.
CalculatorResults summingResults(std::span<const double> R, double Rf, std::span<const double> V);
