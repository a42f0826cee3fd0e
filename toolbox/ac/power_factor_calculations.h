// The powers of a series circuit of R with C or with L carrying an RMS current: true,
// apparent, and reactive with the applied voltage and phase angle; and their result rows.
#pragma once

#include "toolbox/calculator_result.h"

// Which reactive part the circuit has.
enum class ReactivePart { Capacitor, Inductor };

// Xc = 1 / ((2π × f) × C), or XL = (2π × f) × L, in ohms.
double reactanceOf(ReactivePart part, double f, double CorL);

struct PowerTriangle {
    double appliedVoltage; // √(VX² + VR²), volts
    double phaseAngle;     // degrees, Atn(X / R)
    double apparentPower;  // √(VX² + VR²) × I, volt-amperes
    double reactivePower;  // Sin(φ) × V × I, volt-amperes
};
PowerTriangle powerTriangle(ReactivePart part, double f, double CorL, double R, double I);

// "True Power " and I² × R: the capacitor circuit always shows it, the inductor circuit only
// once I and R are both set.
CalculatorResults truePowerResults(ReactivePart part, double I, double R);
// "Apparent power ": set once f, C and I are (the capacitor circuit), or f, L, I and R.
CalculatorResults apparentPowerResults(ReactivePart part, double f, double CorL, double R,
                                       double I);
// "Applied voltage", "Phase angle", "Reactive Power ": set once f, C or L, I and R are.
CalculatorResults reactivePowerResults(ReactivePart part, double f, double CorL, double R,
                                       double I);
