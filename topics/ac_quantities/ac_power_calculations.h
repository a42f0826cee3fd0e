// AC power: an amplifier's gain in decibels and power levels as ratios, the true, apparent and
// reactive power of series RC and RL circuits, the reactive power of a capacitor and of an
// inductor with the scale of their waves, and power factor correction of an inductive load,
// with the worked lines that show them.
#pragma once

#include "common/format/worked_line.h"
#include "topics/ac_quantities/ac_printed_operand.h"

#include <QString>
#include <functional>
#include <vector>

// A value rounded to two decimals (halves away from zero); a value without a finite value is
// passed on as it is, so that its text shows the formatters' infinite or undefined text.
float acPowerRounded(float value);

// Ten times the common logarithm of out over in, rounded to two decimals: 40 for 0.001 W to
// 10 W, -3.01 for a halving.
float acPowerGainDecibels(float powerIn, float powerOut);

// A power as an operand of a ratio: its value in watts with every figure it was entered with
// (866.5µW is 0.0008665), so that the ratio holds as printed.
QString acPowerOperandText(float power);
// A power's text with its unit, showing every figure it was entered with ("4.443W", "1mW"), as
// the operand text beside it reads.
QString acPowerText(float power);

// The power ratio as a number, its logarithm and its decibels, each rounded to two decimals
// and written as the shortest text of its value: "10000", "4", "40"; a ratio below 1 shows
// three significant figures ("0.00123", "1E-29").
struct AcPowerLevels {
    double ratio = 0; // out / in, unrounded
    QString ratioShown;
    QString ratioInLogarithm; // the ratio the logarithms take: ratioShown, or seven figures
    QString logShown;
    QString decibelsShown;
    bool gain = false; // out above in
};
AcPowerLevels acPowerLevels(float powerIn, float powerOut);

// "Gain / loss = " 10 × log (out over in) " = 40dB": the fraction's label without " = ".
WorkedLine acPowerGainWorkedLine(float powerIn, float powerOut);

// A series circuit of R with C or L carrying I: the reactance, the two voltages, the phase
// angle of the supply voltage (negative for C), the supply voltage and the three powers.
struct AcSeriesPower {
    // In double: beyond a Single's range each stays a number, read in exponent form.
    double vr = 0;
    double reactance = 0;
    double reactiveVoltage = 0;
    float angle = 0; // degrees
    double supplyVoltage = 0;
    double truePower = 0; // the powers in double: they may lie past a Single
    double apparentPower = 0;
    double reactivePower = 0;
};
AcSeriesPower acPowerRcSeries(float current, float resistance, float capacitance, float frequency);
AcSeriesPower acPowerRlSeries(float current, float resistance, float inductance, float frequency);

// "True = 0.02² × 1000 = 400mW"; the apparent power's root (label, term, result); "Reactive =
// Sin (60.661) × 40.819 × 0.02 = 711.67mVA". VR, the reactive voltage, the angle and the supply
// voltage are each one text on the page: the picture prints them as these lines carry them
// ("35.5834V" beside "35.5834²"), each with the fewest figures that keep the powers as the
// circuit gives them.
struct AcSeriesPowerWorkedLines {
    QString truePower;
    QString apparentLabel;
    QString apparentTerm;
    QString apparentResult;
    QString reactivePower;
    QString resistiveVoltageText;
    QString reactiveVoltageText;
    QString angleText; // signed, as the picture shows it: "-60.661°"
    QString supplyVoltageText;
};
AcSeriesPowerWorkedLines acPowerSeriesWorkedLines(float current, float resistance,
                                                  const AcSeriesPower& power);

// An earlier result carried into a step with the fewest figures, from those of its own unit
// text, for which `keepsResult` accepts the step's result; as carriedOperand where it has no
// finite value.
PrintedOperand carriedKeeping(double value, const QString& ownText,
                              const std::function<bool(double)>& keepsResult);

// Two earlier results carried into one step: the fewest figures in all, from those of their own
// unit texts and at most a Single's seven each, for which `keepsResult` accepts the step's
// result; else the first with the fewest and the second with as many as then hold.
struct CarriedPair {
    PrintedOperand first;
    PrintedOperand second;
};
CarriedPair carriedPairKeeping(double first, const QString& firstOwn, double second,
                               const QString& secondOwn,
                               const std::function<bool(double, double)>& keepsResult);

// `ownText`, a unit text such as "35.58mV" or "-60.66°", with its number written as `carried`,
// the same quantity's magnitude in base units with the figures a worked line carries it with
// ("0.0355834" gives "35.5834mV"). `ownText` itself where either is in exponent form or the two
// do not stand for one number.
QString carriedUnitText(double value, const QString& ownText, const QString& carried);

// A capacitor on V, or an inductor carrying I, at F: the other of voltage and current, the
// reactance and the reactive power, and the amplitudes of the voltage and current waves
// (0 without a finite scale: flat waves).
struct AcReactivePower {
    float voltage = 0;
    float current = 0;
    float reactance = 0;
    double power = 0; // in double: it may lie past a Single
    // The reactance, voltage and current in double from the entries as typed, as the worked
    // lines carry them (a current of 6280000, not the Single's 6280000.5).
    double workedReactance = 0;
    double workedVoltage = 0;
    double workedCurrent = 0;
    float voltageWave = 0;
    float currentWave = 0;
};
AcReactivePower acPowerCapacitive(float voltage, float capacitance, float frequency);
AcReactivePower acPowerInductive(float current, float inductance, float frequency);

// "Rp = " V² over X " = 5.62 = 5.62VA", "Rp = 100 × 0.056 = 5.62 = 5.62VA",
// "Rp = 0.056² × 1779.17 = 5.62 = 5.62VA".
std::vector<WorkedLine> acPowerReactiveWorkedLines(const AcReactivePower& power, bool inductive);

// An R and L load in parallel with a correction capacitor on V at F: the reactances, the
// branch currents, the supply current, the phase angle (negative while the load is still
// inductive), the true and apparent power and the power factor. IC equal to IL counts as
// capacitive.
struct AcPowerFactor {
    float xl = 0;
    float xc = 0;
    float ir = 0;
    float il = 0;
    float ic = 0;
    float it = 0;
    float angle = 0; // degrees
    float truePower = 0;
    float apparentPower = 0;
    float powerFactor = 0;
    bool capacitive = false;
};
AcPowerFactor acPowerFactorCorrection(float voltage, float frequency, float resistance,
                                      float inductance, float capacitance);

// The worked lines: XL, then the Xc, IR, IL and IC fractions, the root of IT (term and
// result), the phase angle's fraction (its label without " = ") and the power factor's two
// fractions with the result.
struct AcPowerFactorWorkedLines {
    QString xl;
    std::vector<WorkedLine> fractions; // Xc, IR, IL, IC
    QString itTerm;
    QString itResult;
    WorkedLine angle;
    WorkedLine powerFactor;  // "Power Factor = " V × IR over V × IT
    WorkedLine currentRatio; // " = " IR over IT " = 0.90"
    // The results as these lines work them out, which the picture prints alike.
    QString irText;
    QString ilText;
    QString icText;
    QString itText;
    QString angleText;
    QString powerFactorText;
};
AcPowerFactorWorkedLines acPowerFactorWorkedLines(float voltage, float frequency, float resistance,
                                                  float inductance, float capacitance);
