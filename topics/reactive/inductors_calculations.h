// Inductors on an AC supply: the reactance of one inductor, three in series with the current
// and part voltages, three in parallel with the branch currents, and their worked lines.
#pragma once

#include "common/format/worked_line.h"

#include <QList>
#include <QStringList>

// 2 × 3.1416 × f × L, the picture's reactance, in double: beyond the Single range it keeps its
// value, to be shown in exponent form.
double inductiveReactance(float frequency, float inductance);
// "XL = 2 × 3.1416 × 10000 × 0.25 = 15.71k".
WorkedLine inductiveReactanceLine(float frequency, float inductance);
// 2 × pi × L × f in single precision, the chart's reactance.
float chartInductiveReactance(float inductance, float frequency);

// Worked in double, so that a reactance or current beyond the Single range keeps its value;
// a division by 0 leaves an infinite value, which the window prints "undefined".
struct InductorsCircuit {
    double total = 0; // L
    double totalReactance = 0;
    double reactances[3] = {};
    double current = 0;   // I
    double parts[3] = {}; // series: V1, V2, V3; parallel: I1, I2, I3
};
InductorsCircuit inductorsInSeries(float voltage, float frequency, float l1, float l2, float l3);
InductorsCircuit inductorsInParallel(float voltage, float frequency, float l1, float l2, float l3);

// "L = 0.0025 + 0.005 + 0.001 = 0.0085 = 8.50mH", "I = 25/533.80  = 46.83mA", "V1 = ...".
QList<WorkedLine> seriesInductorLines(float voltage, float frequency, float l1, float l2, float l3);
// The same lines with the texts they end on, which the picture prints alike: each step is worked
// from the numbers as printed, so that the total reactance, the current and each part voltage
// read the same in the picture and the worked lines.
struct SeriesInductorWork {
    QList<WorkedLine> lines;
    QString totalReactanceText;
    QString currentText;
    QString partTexts[3];
};
SeriesInductorWork seriesInductorWork(float voltage, float frequency, float l1, float l2, float l3);
// The total (its reciprocal sum is the window's), then I and the three branch currents.
struct ParallelLines {
    QString totalText;     // after the reciprocal sum: " = 0.000625 = 625µH"
    QStringList partTexts; // L1 to L3 in the reciprocal sum, with the figures the total needs
    QList<WorkedLine> currents;
    // Total XL, then I and I1 to I3 as the current lines work them out, for the picture.
    QString totalReactanceText;
    QStringList currentTexts;
};
ParallelLines parallelInductorLines(float voltage, float frequency, float l1, float l2, float l3);
