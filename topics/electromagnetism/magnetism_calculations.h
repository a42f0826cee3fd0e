// The magnetism sums: the flux density at a magnet's pole, the closed magnetic circuit and the
// one with an air gap, the force on conductors in a field, the EMF a moving magnet induces in
// a coil and a coil's back-EMF, with the worked lines of the calculations picture.
#pragma once

#include "common/format/worked_line.h"

#include <QList>
#include <QString>
#include <cstdint>

// Pieces of one worked line drawn one after another, each 10 units after the one before (a
// fraction followed by "× a second fraction = result").
using MagnetismLine = QList<WorkedLine>;

// The results are worked in double and held as Singles wherever a Single holds them
// (double_result.h): a huge flux over a tiny area, or a tiny one over a huge area, gives results
// beyond a Single's range, or below its smallest value, that are still numbers. The induction
// and back-EMF results are kept in double throughout, as their lines print them.

// B = flux over the pole's area in square metres; infinite for an area of 0.
struct MagnetismPole {
    double areaSquareMetres = 0;
    double fluxDensity = 0;
};
MagnetismPole magnetismPole(float flux, float poleAreaCm2);
// "B = 0.01/0.004 = 2.50 = 2.50T".
WorkedLine magnetismPoleLine(float flux, const MagnetismPole& pole);

// A magnetic circuit in practical units: flux in lines, lengths in cm, areas in cm².
struct MagnetismCircuit {
    double fluxDensity = 0;  // lines per cm²
    double permeability = 0; // B / H
    double ironReluctance = 0;
    double airReluctance = 0;   // the 0.5 cm gap; 0 without one
    double totalReluctance = 0; // to seven significant digits
    double ampereTurns = 0;
    double current = 0; // infinite without turns
};
// With `airGap` the circuit has a 0.5 cm gap of permeability 1 besides its iron.
MagnetismCircuit magnetismCircuit(float fluxLines, float pathLength, float fieldStrength,
                                  float coreSize, std::int16_t turns, bool airGap);
// The calculations picture's lines, top to bottom: flux density, permeability, reluctance
// (iron, then air and the total with a gap), ampere-turns and current.
QList<MagnetismLine> magnetismCircuitLines(float fluxLines, float pathLength, float fieldStrength,
                                           float coreSize, std::int16_t turns, bool airGap,
                                           const MagnetismCircuit& c);

// F = (B × I × L) × N with L in metres.
double magnetismForce(float fluxDensity, float pathLengthCm, float current,
                      std::int16_t conductors);
// L in metres as the L line writes it: " .25".
QString magnetismLengthInMetres(float pathLengthCm);
// "F = (3 × 10 × 0.25) × 5 = 37.50 Newtons".
QString magnetismForceLine(float fluxDensity, float pathLengthCm, float current,
                           std::int16_t conductors);

// A magnet moved into a coil: the rate of change of flux, the EMF, and the current through the
// coil and its 5-ohm meter.
struct MagnetismInduction {
    double rate = 0; // Wb/s; 0 when the time is 0
    double emf = 0;
    double current = 0;
};
// The text of a result that the lines write as the negative of `value`: "-" before `text`,
// but none before a value of 0, which has no sign ("0µV", not "-0µV").
QString magnetismNegative(double value, const QString& text);
MagnetismInduction magnetismInduction(float flux, float time, std::int16_t turns,
                                      float coilResistance);
QList<WorkedLine> magnetismInductionLines(float flux, float time, std::int16_t turns,
                                          float coilResistance, const MagnetismInduction& m);

// A coil's own back-EMF, -N × flux / t, and the current it drives through the coil.
struct MagnetismBackEmf {
    double backEmf = 0;
    double current = 0; // infinite for a coil of no resistance
};
MagnetismBackEmf magnetismBackEmf(float flux, float time, std::int16_t turns, float coilResistance);
QList<WorkedLine> magnetismBackEmfLines(float flux, float time, std::int16_t turns,
                                        float coilResistance, const MagnetismBackEmf& b);
