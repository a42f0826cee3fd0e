// The calculations of the series and parallel resistors topic: the networks' equivalent
// resistances and currents, their worked lines, and the readings of the triangle method's
// nomogram.
#pragma once

#include <QPointF>
#include <QString>
#include <functional>

// Three resistors in series across a battery.
// The current and the drops are the Singles the page has always worked with, except where a
// Single cannot hold them: 1E-30 V across 1E+30 ohms drives 1E-60 A, kept in double.
struct SeriesResistorsCircuit {
    float total = 0;    // R1 + R2 + R3
    double current = 0; // V / (R1 + R2 + R3)
    double v1 = 0, v2 = 0, v3 = 0;
};
SeriesResistorsCircuit seriesResistorsCircuit(float v, float r1, float r2, float r3);
// "Total R = 4700 + 2500 + 100 = 7300 = 7.30k".
QString seriesTotalLine(float r1, float r2, float r3, float total);
// "V1 = 4700 × 0.003 = 16.10 = 16.10V".
QString seriesDropLine(int index, float r, double current, double drop);
// An earlier result carried into a step to give `printedResult`: as the Single it is where one
// holds it, else as the double.
QString seriesCarriedToGive(double value, const QString& printedResult,
                            const std::function<double(double operandAsPrinted)>& step);

// A × B / (A + B) in single precision.
float pairInParallel(float a, float b);
// 1 / (1/A + 1/B + 1/C).
float parallelThree(float a, float b, float c);

// R1 in series with R2 || R3 across a battery, and the branch currents.
struct SeriesParallelCircuit {
    float total = 0;
    // In double, so that the drop across R1 worked from it leaves the pair's share of V as
    // the printed numbers give it (no stray remainder where R1 takes nearly all of V).
    double current = 0;
    float i1 = 0; // through R2
    float i2 = 0; // through R3
};
SeriesParallelCircuit seriesParallelCircuit(float v, float r1, float r2, float r3);

// R1 || R2 + R3 + R4 || R5.
float furtherSeriesParallel(float r1, float r2, float r3, float r4, float r5);

// " = 1631.94 = 1.63k": the end of a worked line of a resistance.
QString resistanceEnding(float r);

// The triangle method's nomogram: three scales from the origin at 0°, 120° and 60°, one unit
// of length one ohm.
inline constexpr double NomogramOriginX = 260;
inline constexpr double NomogramOriginY = 275;

// The pointers as placed, after snapping onto their scales, and what they read.
struct TriangleReading {
    QPointF r1Pointer;     // on the R1 scale: y 276, x not left of the origin
    QPointF r2Pointer;     // on the R2 scale at the height it was dropped, not below the origin
    int r1 = 0;            // whole ohms along the R1 scale
    int r2 = 0;            // whole ohms along the R2 scale
    float requ = 0;        // R1 x R2 / (R1 + R2) to the nearest ohm; 0 when both are 0
    double requWorked = 0; // R1 x R2 / (R1 + R2) unrounded, as the worked lines carry it
    float mark = 0;        // half of the unrounded Requ: the x of its point on the Requ scale
};
TriangleReading triangleReading(QPointF r1Pointer, QPointF r2Pointer);
