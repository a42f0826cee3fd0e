// Sine wave values: the half-cycle average, peak, RMS and peak-to-peak values from one another,
// the instantaneous value at an angle or a time, and that value shifted in phase; with the
// result rows and worked lines that show them.
#pragma once

#include "toolbox/calculator_result.h"

#include <QString>

// The most cycles f × t may count: the angle and the value are worked from the fraction of a
// cycle left over, which a double holds to a ten-millionth of a cycle up to a billion cycles
// and loses beyond (10^40 cycles leave no fraction at all).
inline constexpr double MostSineCycles = 1e9;

// The value a voltage is given as.
enum class SineMeasure { Peak, Rms, PeakToPeak };

// The shift of a phase: leading, lagging, or turned over by 180°.
enum class PhaseShift { Advance, Retard, Reverse };

// Vav = 2/π × Vpk, the average of a half cycle.
double sineAverageOfPeak(double peak);
// The peak of a sine wave given by one of its measures.
double sinePeakOf(SineMeasure measure, double value);
// Vpk × sin θ, θ in degrees; exactly 0, Vpk or -Vpk at the multiples of 90°.
double sineAtAngle(double peak, double degrees);
// Vpk × sin(2π × f × t), through the angle in degrees.
double sineAtTime(double peak, double f, double t);
// The angle 2π × f × t in degrees.
double sineAngleAtTime(double f, double t);
// The angle 2π × f × t in radians.
double sineRadiansAtTime(double f, double t);
// The angle of a shifted wave: θ + φ, θ - φ or θ + 180°.
double shiftedAngle(PhaseShift shift, double degrees, double shiftDegrees);
// An angle within one cycle, from 0 to below 360°: 405° is 45°, -340° is 20°.
double angleInCycle(double degrees);

// "Average Vav", empty while the value is 0.
CalculatorResults sineAverageResults(SineMeasure from, double value);
// "Vav = 2 × 100V / π = 63.66V", or "" while the value is 0.
QString sineAverageWorkedLine(SineMeasure from, double value);

// The two measures the value is not given as, each empty while the value is 0.
CalculatorResults sinePeakRmsResults(SineMeasure from, double value);
// "Vrms = 100V / √2 = 70.71V, Vpp = 200V", or "" while the value is 0.
QString sinePeakRmsWorkedLine(SineMeasure from, double value);

// "Instantaneous v at <θ>", empty while the peak is 0.
CalculatorResults sineAtAngleResults(double peak, double degrees);
QString sineAtAngleWorkedLine(double peak, double degrees);

// "Angle 2πft" (in radians) and "Instantaneous v", empty while the peak or
// the frequency is 0 (at t = 0 the value is 0).
CalculatorResults sineAtTimeResults(double peak, double f, double t);
QString sineAtTimeWorkedLine(double peak, double f, double t);

// The value at θ before the shift and the shifted value, empty while the peak is 0; a shift
// of 0° is no shift.
CalculatorResults phaseShiftResults(PhaseShift shift, double peak, double degrees,
                                    double shiftDegrees);
// "v = 100V × sin(30° + 60°) = 100V", or "" while the peak is 0.
QString phaseShiftWorkedLine(PhaseShift shift, double peak, double degrees, double shiftDegrees);
