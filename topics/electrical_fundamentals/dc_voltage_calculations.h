// The resistive voltage divider: its current and output voltage, unloaded and with a load
// across the lower resistor, and the worked lines that show them.
#pragma once

#include "common/format/worked_line.h"

// The current and the output are worked in double: a tiny input across a tiny lower arm gives
// an output far below a Single's range that is still not 0.
struct DividerResult {
    double totalResistance = 0; // the resistance the supply sees
    double current = 0;         // the current drawn from the supply
    double outputVoltage = 0;   // the voltage at the junction of the two resistors
};

// Vin across R1 in series with R2, Vout across R2.
DividerResult voltageDividerOutput(float inputVoltage, float r1, float r2);

// R2 in parallel with a load, in single precision as the worked lines show it.
float parallelPair(float a, float b);

// The divider with the load across R2: R2 || load in series with R1.
DividerResult loadedVoltageDividerOutput(float inputVoltage, float r1, float r2, float load);

// Vout from the ratio of the resistors, Vin × R2 / (R1 + R2), as the loading sub-topic works
// it out.
double unloadedOutputVoltage(float inputVoltage, float r1, float r2);

// The four worked lines of the unloaded divider.
struct DividerWorkedLines {
    WorkedLine supply;  // "Vin = 0.002 × (10000 + 4700) = 30 = 30V"
    WorkedLine current; // "I = 30/10000 + 4700 = 0.002 = 2.04mA"
    WorkedLine total;   // "Rtotal = 10000 + 4700 or  = 30/0.002 = 14700 = 14.70k"
    WorkedLine output;  // "Vout = 0.002 × 4700 = 9.59 = 9.59V"
};
DividerWorkedLines voltageDividerWorkedLines(float inputVoltage, float r1, float r2);

// The output as a ratio of the resistors. The label ends with the factor ("Vout = 30 × ") and
// is printed without " = " before the fraction ("4700" over "10000 + 4700").
WorkedLine unloadedOutputLine(float inputVoltage, float r1, float r2);
// The same with R2 || load in place of R2.
WorkedLine loadedOutputLine(float inputVoltage, float r1, float r2, float load);
