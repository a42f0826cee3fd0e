// The calculations of the simple DC circuits window: series and parallel resistors, and the
// potential divider unloaded and loaded.
#pragma once

#include "common/format/worked_line.h"

#include <QList>

// The circuits are worked in double from the entries as typed, so that no step shows a Single's
// binary digits (100000000000 + 470 + 220 is 100000000690, not 99999997952).

// Three resistors in series across a battery.
struct SeriesCircuit {
    double total;
    double current;
    double drops[3];
};
SeriesCircuit seriesCircuit(float batteryVoltage, float r1, float r2, float r3);

// Two resistors in parallel across a battery.
struct ParallelCircuit {
    double equivalent;
    double current;
    double branch1;
    double branch2;
};
ParallelCircuit parallelCircuit(float batteryVoltage, float r1, float r2);

// Ra over Rb across the input, the output across Rb with the load RL (none: open circuit).
struct DividerCircuit {
    double lowerArm; // Rb, or Rb in parallel with RL
    double current;  // through Ra
    double output;
    double loadCurrent; // 0 when unloaded
};
DividerCircuit unloadedDivider(float inputVoltage, float ra, float rb);
DividerCircuit loadedDivider(float inputVoltage, float ra, float rb, float rl);

// The two outputs of the pull-down (S1) and pull-up (S2) circuits: a closed S1 pulls its
// output to 0, a closed S2 pulls its output up to the supply.
struct PullOutputs {
    float pullDown;
    float pullUp;
};
PullOutputs pullOutputs(float supplyVoltage, bool switchesPressed);

// The worked lines of the sub-topics, with the circuits' own results:
//   series         "Total Resistance = 100 + 470 + 220 = 790 = 790R",
//                  "I = 6.30/790 = 0.008 = 7.97mA", then "VR1 = 0.008 × 100 = 0.80 = 797.47mV"
//                  for each resistor
//   parallel       "Equiv R = 100 × 470/100 + 470 = 82.46 = 82.46R", then the current I and
//                  the branch currents I1 and I2 as fractions of the battery voltage
//   divider        "I = 6.30/47000 + 2200 = 0 = 128.05µA", "Vout = I × Rb ..."
//   loaded divider "Rx = Rb × RL/Rb + RL ...", "I = ...", "Vout = I × Rx ...", "Iout = Vout/RL ..."
QList<WorkedLine> seriesWorkedLines(float batteryVoltage, float r1, float r2, float r3);
QList<WorkedLine> parallelWorkedLines(float batteryVoltage, float r1, float r2);
QList<WorkedLine> potentialDividerWorkedLines(float inputVoltage, float ra, float rb);
QList<WorkedLine> loadedDividerWorkedLines(float inputVoltage, float ra, float rb, float rl);
