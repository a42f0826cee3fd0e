// Capacitors on an AC supply: the reactance of one capacitor (infinite at no frequency),
// three in series with the current and part voltages, three in parallel with the branch
// currents, and their worked lines.
#pragma once

#include "common/format/worked_line.h"

#include <QList>
#include <QString>
#include <QStringList>

// 1 / (2 × 3.1416 × f × C) and its text, "Infinity" when the product is 0.
QString capacitiveReactanceText(float frequency, float capacitance);
// "Xc = 1/2 × 3.1416 × 1000 × 1E-06 = 159.15R".
WorkedLine capacitiveReactanceLine(float frequency, float capacitance);
// 1 / (2 × pi × C × f) in single precision, the chart's reactance.
float chartCapacitiveReactance(float capacitance, float frequency);

// Worked in double, so that a reactance or current beyond the Single range keeps its value.
struct CapacitorsCircuit {
    double total = 0; // C
    QString totalText;
    double totalReactance = 0;
    double reactances[3] = {};
    double current = 0;
    QString partTexts[3]; // series: V1, V2, V3; parallel: I1, I2, I3
};
CapacitorsCircuit capacitorsInSeries(float voltage, float frequency, float c1, float c2, float c3);
CapacitorsCircuit capacitorsInParallel(float voltage, float frequency, float c1, float c2,
                                       float c3);

// The series lines: the text after the total's reciprocal sum, I as a fraction, V1 to V3.
struct SeriesCapacitorLines {
    QString totalText;
    QStringList partTexts; // C1 to C3 in the reciprocal sum, with the figures the total needs
    QList<WorkedLine> lines;
};
SeriesCapacitorLines seriesCapacitorLines(float voltage, float frequency, float c1, float c2,
                                          float c3);
// "C = 1E-07 + 4.7E-08 + 1E-07 = 247nF", then I and I1 to I3 as fractions.
QList<WorkedLine> parallelCapacitorLines(float voltage, float frequency, float c1, float c2,
                                         float c3);
