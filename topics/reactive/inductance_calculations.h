// The inductor's sums: the back EMF of a switched coil, the voltage induced by a change of
// current, the stored energy and its average power, the RL time constant and the value at a
// time t1, with their worked lines.
#pragma once

#include "common/format/worked_line.h"
#include "topics/reactive/capacitance_calculations.h"

#include <QList>
#include <QString>

// A worked line whose fraction follows its label without " = " ("Back EMF = -0.25 × " then
// the fraction).
struct FollowingFraction {
    QString label;
    QString numerator;
    QString denominator;
    QString text; // after the fraction
};

// The sums are worked in double on the values as entered, so that a result beyond the Single
// range (either way) still has its value. A division by 0 gives no value (not a number): its
// line reads "undefined".

// The current V / R2 the coil carries when S1 opens, and the back EMF V / R2 / t × L.
double dischargeCurrent(float voltage, float r2);
double backEmf(float voltage, float r2, float switchTime, float inductance);
FollowingFraction backEmfLine(float voltage, float r2, float switchTime, float inductance);

// The induced voltage (I1 - I2) / t × L and the inductance it gives back.
struct InducedVoltage {
    double voltage = 0;      // signed
    double inductance = 0;   // the check: 0 when the current does not change
    bool firstLarger = true; // I1 >= I2: the difference is written "I1 - I2"
};
InducedVoltage inducedVoltage(float inductance, float i1, float i2, float time);
QList<FollowingFraction> inducedVoltageLines(float inductance, float i1, float i2, float time);

// ½ L I² and its average power over t.
double inductiveEnergy(float inductance, float current);
double inductiveAveragePower(float inductance, float current, float time);
WorkedLine inductiveEnergyLine(float inductance, float current);
FollowingFraction inductivePowerLine(float inductance, float current, float time);

// L / R, and the worked lines of the waveforms: the time constant as a fraction, VL and IL
// after one time constant (0.37 and 0.63).
double rlTimeConstant(float inductance, float resistance);
QList<WorkedLine> rlWaveformLines(float voltage, float inductance, float resistance);

// The RL time constant with t1: the fraction line, "t1/T = ", and the steady current.
QList<WorkedLine> rlTimeConstantLines(float voltage, float inductance, float resistance,
                                      const TimeConstantResult& result);
// The coil at t1 (at most 5T) after S1 closes: its voltage falls as V × e^(-t1/T) while the
// current rises as V / R × (1 - e^(-t1/T)). With no time constant the coil is settled at once.
struct RlValuesAtT1 {
    double coilVoltage = 0;
    double current = 0;
};
RlValuesAtT1 rlValuesAtT1(float voltage, float resistance, const TimeConstantResult& result);
// "VL @ t1 = 100 × e sup(-0.5)" and " = 60.65V".
ExponentLine rlCoilVoltageAtT1Line(float voltage, const TimeConstantResult& result,
                                   const RlValuesAtT1& atT1);
// "IL @ t1 = 0.20 × (1 - e sup(-0.5)" and ") = 78.69mA".
ExponentLine rlCurrentAtT1Line(float voltage, float resistance, const TimeConstantResult& result,
                               const RlValuesAtT1& atT1);
