// The resistive voltage divider: its current and output voltage, unloaded and with a load
// across the lower resistor.
#pragma once

struct DividerResult {
    float totalResistance = 0; // the resistance the supply sees
    float current = 0;         // the current drawn from the supply
    float outputVoltage = 0;   // the voltage at the junction of the two resistors
};

// Vin across R1 in series with R2, Vout across R2.
DividerResult voltageDividerOutput(float inputVoltage, float r1, float r2);

// R2 in parallel with a load, in single precision as the worked lines show it.
float parallelPair(float a, float b);

// The divider with the load across R2: R2 || load in series with R1.
DividerResult loadedVoltageDividerOutput(float inputVoltage, float r1, float r2, float load);
