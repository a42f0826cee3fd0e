// The resistive voltage divider's calculations.
#include "topics/electrical_fundamentals/dc_voltage_calculations.h"

DividerResult voltageDividerOutput(float inputVoltage, float r1, float r2) {
    DividerResult result;
    result.totalResistance = r1 + r2;
    result.current = inputVoltage / (r1 + r2);
    result.outputVoltage = result.current * r2;
    return result;
}

float parallelPair(float a, float b) {
    return a * b / (a + b);
}

DividerResult loadedVoltageDividerOutput(float inputVoltage, float r1, float r2, float load) {
    const float lower = parallelPair(r2, load);
    DividerResult result;
    result.totalResistance = lower + r1;
    result.outputVoltage = lower / (lower + r1) * inputVoltage;
    result.current = inputVoltage / (lower + r1);
    return result;
}
