// The calculations of the motion topic: the ten relations of speed, graphs, density, momentum,
// weight, friction, stress, strain, work, power and efficiency, their worked lines and the two
// graph charts. Values come in the units the value fields store (velocities in cm/s, lengths
// in cm, masses in g, areas in cm², volumes in cm³, densities in g/cm³, forces in N, times in
// s, powers in W) and results are in the units the worked lines print.
#pragma once

#include "common/format/worked_line.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>

// The pull of gravity at the earth's surface, in N/kg.
inline constexpr double MotionGravity = 9.81;

// numerator ÷ denominator, where a zero denominator gives infinity (of the numerator's sign,
// or positive for 0 ÷ 0), which the worked lines show as "undefined"; the window refuses the
// zero divisors it is given.
double motionQuotient(double numerator, double denominator);

// A number as the worked lines write it ("2", "2.50", "0.002", "undefined"); a negative
// operand is bracketed: "(-2)". A finite value beyond a Single's range, or too large for its
// plain text, is written in exponent form from the double itself (1E+60, 1E+28), so that only
// a quotient by 0 reads "undefined".
QString motionNumber(double value);
// A result as a line ends with it or a label states it: a negative keeps its minus without
// brackets ("-2"), as a result is not an operand; one too small for two decimals reads in
// plain figures ("0.0000300").
QString motionResult(double value);
// A mass in grams as its result reads ("1.95kg"); beyond a Single's range in exponent form
// ("1E+57kg"), not "undefined".
QString motionMassText(double grams);

// Sub-topic 0: a = (v − u) ÷ t in m/s² and s = ½(u + v)t in m.
struct MotionUniformAcceleration {
    double acceleration = 0; // m/s²
    double distance = 0;     // m
};
MotionUniformAcceleration motionUniformAcceleration(float uCmPerS, float vCmPerS, float seconds);
// "a = 25 - 5 / 10 = 2m/s²" and "s = (5 + 25) × 10 / 2 = 150m".
QList<WorkedLine> motionAccelerationLines(float uCmPerS, float vCmPerS, float seconds);

// Sub-topic 1: v = s ÷ t in m/s.
double motionVelocity(float displacementCm, float seconds);
WorkedLine motionVelocityLine(float displacementCm, float seconds);

// Sub-topic 1 on the page: where the displacement / time line ends, right of and above the
// graph's origin, for a velocity in m/s. Its gradient is the velocity over 9.75m/s (160 units
// up over 260 across at 6m/s); the line ends at t (260 across) or, when steeper than the box,
// at the box's top (160 up). No velocity leaves it level, an infinite one upright.
QPointF motionDisplacementGraphEnd(double velocity);

// Sub-topic 2: the velocity / time graph's gradient (acceleration) and area (distance), the
// same relations as sub-topic 0 read off the graph.
QList<WorkedLine> motionVelocityGraphLines(float uCmPerS, float vCmPerS, float seconds);

// Sub-topics 1 and 2: the graph as the chart window plots it, 21 rows from t = 0 to t in
// twentieths: the time labels and the plotted quantity (displacement in m, or velocity in
// m/s). None when a value cannot be plotted (beyond single precision).
struct MotionChart {
    QStringList rowLabels;
    QList<float> values;
    QString valueTitle; // the value axis: "Displacement (m)" or "Velocity (m/s)"

    bool operator==(const MotionChart&) const = default;
};
inline constexpr int MotionChartRows = 21;
std::optional<MotionChart> motionDisplacementChart(float displacementCm, float seconds);
std::optional<MotionChart> motionVelocityChart(float uCmPerS, float vCmPerS, float seconds);

// Sub-topic 3: m = ρV in grams, and the relative density ρ ÷ 1g/cm³.
double motionMassGrams(float volumeCm3, float densityGPerCm3);
QList<WorkedLine> motionDensityLines(float volumeCm3, float densityGPerCm3);

// Sub-topic 4: p = mv in kg m/s.
double motionMomentum(float massGrams, float vCmPerS);
// A momentum with its unit: "20 kg m/s".
QString motionMomentumText(double momentum);
WorkedLine motionMomentumLine(float massGrams, float vCmPerS);

// Sub-topic 5: W = mg in N.
double motionWeight(float massGrams);
WorkedLine motionWeightLine(float massGrams);

// Sub-topic 6: F = μR in N. The coefficient as the picture and the line show it (0.6).
QString motionCoefficientText(float coefficient);
double motionFriction(float reactionNewtons, float coefficient);
WorkedLine motionFrictionLine(float reactionNewtons, float coefficient);

// Sub-topic 7: stress = F ÷ A in N/mm² (the area entered in cm², 100mm² each).
double motionStress(float forceNewtons, float areaCm2);
QList<WorkedLine> motionStressLines(float forceNewtons, float areaCm2);

// Sub-topic 8: strain = x ÷ L, both lengths in the same unit, so the strain has none.
double motionStrain(float originalLengthCm, float extensionCm);
WorkedLine motionStrainLine(float originalLengthCm, float extensionCm);

// Sub-topic 9: work = Fd in J, power = work ÷ t in W, efficiency = power ÷ input power in %.
struct MotionWorkAndPower {
    double work = 0;       // J
    double power = 0;      // W
    double efficiency = 0; // %
};
MotionWorkAndPower motionWorkAndPower(float forceNewtons, float distanceCm, float seconds,
                                      float inputWatts);
QList<WorkedLine> motionWorkAndPowerLines(float forceNewtons, float distanceCm, float seconds,
                                          float inputWatts);
