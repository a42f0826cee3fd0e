// The calculations of the simple DC circuits window.
#include "topics/electrical_fundamentals/simple_dc_calculations.h"

SeriesCircuit seriesCircuit(float batteryVoltage, float r1, float r2, float r3) {
    const float total = r1 + r2 + r3;
    const float current = batteryVoltage / total;
    return {total, current, {r1 * current, r2 * current, r3 * current}};
}

ParallelCircuit parallelCircuit(float batteryVoltage, float r1, float r2) {
    const float equivalent = (r1 * r2) / (r1 + r2);
    return {equivalent, batteryVoltage / equivalent, batteryVoltage / r1, batteryVoltage / r2};
}

DividerCircuit unloadedDivider(float inputVoltage, float ra, float rb) {
    const float current = inputVoltage / (ra + rb);
    return {rb, current, current * rb, 0};
}

DividerCircuit loadedDivider(float inputVoltage, float ra, float rb, float rl) {
    const float lowerArm = (rb * rl) / (rb + rl);
    const float current = inputVoltage / (lowerArm + ra);
    const float output = lowerArm * current;
    return {lowerArm, current, output, output / rl};
}

PullOutputs pullOutputs(float supplyVoltage, bool switchesPressed) {
    if (switchesPressed)
        return {0, supplyVoltage};
    return {supplyVoltage, 0};
}
