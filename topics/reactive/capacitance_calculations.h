// The capacitor's sums: the time constant and the 63 % voltage, the initial currents of the
// charge cycle, the capacitance of two plates, the charge, energy and average power of a
// charged capacitor, the voltage at a time t1 after switch-on, and their worked lines.
#pragma once

#include "common/format/worked_line.h"

#include <QList>
#include <QString>

// R × C, worked in double on the values as entered: a time constant beyond the Single range
// (or below it) keeps its value.
double timeConstant(float resistance, float capacitance);

// The current V / R a resistor passes, worked in double; it has no value (not a number) when
// R is 0.
double resistorCurrent(float voltage, float resistance);

// An entry worked into a step whose result prints as `resultText` (or is restated as it): the
// value with all the figures it was typed with, so that the step works out from the printed
// numbers whatever figures the result shows (4.234 × .63, not 4.23 × .63).
QString entryCarriedFor(float entry, const QString& resultText);

// " = 0.10 = 100ms" after an expression: the result restated in its base unit with the figures
// its text shows, then the text; " = undefined", ending the line, where the result has no value.
QString restatedStep(double value, const QString& resultText);

// Charging through R: "Voltage at y = 10 × .63 = 6.30 = 6.30V" and
// "Time to y = 10000 × 1E-05 = 0.10 = 100ms".
QList<WorkedLine> chargingWorkedLines(float voltage, float resistance, float capacitance);
// Discharging through R: "t = 10000 × 1E-05 = 0.10 = 100ms".
WorkedLine dischargingWorkedLine(float resistance, float capacitance);
// The initial charge current through R1 and discharge current through R2 as fractions.
QList<WorkedLine> chargeCycleWorkedLines(float voltage, float r1, float r2);

// Two plates of area cm² spaced mm apart with dielectric constant k, in picofarads
// (A × k / (1.13 × d)), worked in double; no value (not a number) when the spacing is 0.
double plateCapacitancePicofarads(float area, float spacing, float dielectricK);
// The same in farads.
double plateCapacitance(float area, float spacing, float dielectricK);
// "C(pF) = 300 × 8 × (2 - 1) / 1.13 × 2  = 1061.95 = 1.06nF".
WorkedLine plateCapacitanceWorkedLine(float area, float spacing, float dielectricK);

// The drawn plates: the side L grows with the area towards 150 units, the gap G with the
// spacing (never below 1).
struct PlateDrawing {
    float length = 0;
    float gap = 0;
};
PlateDrawing plateDrawing(float area, float spacing);

// The charge sums of a capacitor C at V, charged over time t. Over a time of 0 the power and
// the current have no value and read "undefined".
struct CapacitorCharge {
    double charge = 0;  // coulombs, beyond the Single range where the entries take it
    double energy = 0;  // joules, likewise
    double power = 0;   // watts, the average over the charging time
    double current = 0; // amperes, the average charging current
    QString powerText;
    QString currentText;
};
CapacitorCharge capacitorCharge(float capacitance, float voltage, float time);
// The six worked lines: charge, "Check.", C = Q/V, energy, average power, charging current.
QList<WorkedLine> chargeWorkedLines(float capacitance, float voltage, float time);

// The RC time constant with t1: t1 limited to five time constants, the voltage across C at t1
// and the ratio t1/T as its printed text shows it.
// All worked in double: a time constant beyond the Single range still has its value.
struct TimeConstantResult {
    double timeConstant = 0;
    double limitedTime = 0; // t1, at most 5T
    double voltageAtT1 = 0;
    QString ratioText; // "1", "0.50"
};
TimeConstantResult rcTimeConstant(float voltage, float resistance, float capacitance, float t1);
// The same for any time constant T: V × (1 - e^(-t1/T)) with t1 at most 5T.
TimeConstantResult exponentialRiseAt(float voltage, double timeConstant, float t1);
// "Time Constant T = 10000 × 1E-05 = 0.10 = 100ms" and "t1/T = 1".
QList<WorkedLine> rcTimeConstantWorkedLines(float resistance, float capacitance,
                                            const TimeConstantResult& result);
// The voltage line in two parts around the superscript: "Voltage @ t1 = 10 × (1 - e sup(-1)"
// and ") = 6.32 = 6.32V".
struct ExponentLine {
    QString richText;
    QString rest;
};
ExponentLine voltageAtT1Line(float voltage, const TimeConstantResult& result);
// "Initial Charging Current I = 10/10000  = 1mA".
WorkedLine initialChargingCurrentLine(float voltage, float resistance);
