// The calculations of the Ohm's law topic: each formula in single precision, its worked line,
// and the ten-row table the chart window plots.
#pragma once

#include "common/format/worked_line.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The quantity a sub-topic works out from the other two.
enum class OhmsLawUnknown { Current, Voltage, Resistance };

// A battery-and-resistor circuit, in ohms, volts and amperes.
struct OhmsLawCircuit {
    float R = 100;
    float V = 125;
    float I = 0.02f;
};

// Works out the unknown from the other two: I = V / R, V = I x R, R = V / I. A current of 0
// gives an infinite resistance.
void solveOhmsLaw(OhmsLawCircuit& circuit, OhmsLawUnknown unknown);

// The unknown worked out in double from the other two as the learner typed them (125/0.001 is
// 125000, not the 124999.99 the Singles give), so that a result beyond single precision
// (1E+30 V over 1E-30 R) is the number it is; infinite for a division by 0.
double ohmsLawResult(const OhmsLawCircuit& circuit, OhmsLawUnknown unknown);

// The worked line of the unknown with the circuit's values, its result from ohmsLawResult; a
// result with no value ends the line:
//   current     I = 125/100 = 1.25 = 1.25A
//   voltage     V = 0.02 × 100 = 2 = 2V
//   resistance  R = 125/0.02 = 6250 = 6.25k
//   no current  R = 125/0 = undefined
WorkedLine ohmsLawWorkedLine(const OhmsLawCircuit& circuit, OhmsLawUnknown unknown);

// The numbers the transposition's calculations print, as the worked lines write them, and the
// product I × R: {"1.25", "125", "100", "1.25 × 100"} for the defaults. The current is worked
// out from V and R in double, so that it keeps its value beyond a Single's range.
struct OhmsLawTerms {
    QString current;
    QString voltage;
    QString resistance;
    QString product;
};
OhmsLawTerms ohmsLawTerms(const OhmsLawCircuit& circuit);

// The unit the chart plots a quantity in, and the factor from the base unit to it.
struct PlotUnit {
    QString text;
    float factor = 1;
};
// Volts from 1 V, millivolts from 0.001 V, microvolts below.
PlotUnit voltagePlotUnit(float volts);

// The chart of a sub-topic: ten rows, the row quantity's tenths (labels) against the same
// tenths of the plotted quantity (values, in `unit`).
struct OhmsLawChart {
    QStringList rowLabels;
    QList<float> values;
    QString rowTitle;   // "Resistance" or "Current"
    QString unit;       // the plotted quantity's unit
    QString valueTitle; // the value axis title: the unit, or the quantity and its unit
    int colour = 0;     // the series' colour number
};
inline constexpr int OhmsLawChartRows = 10;

// The chart of the unknown's sub-topic: the current sub-topic plots the voltage against the
// resistance; the voltage and resistance sub-topics plot the voltage against the current. Rows and
// values are running sums of tenths, as a student would step them. None when the unknown has no
// value (a resistance worked out from a current of 0) or a value it plots is not finite.
std::optional<OhmsLawChart> ohmsLawChart(const OhmsLawCircuit& circuit, OhmsLawUnknown unknown);
