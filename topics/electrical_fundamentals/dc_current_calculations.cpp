// The current-divider and current-law calculations.
#include "topics/electrical_fundamentals/dc_current_calculations.h"

float parallelEquivalent(float r1, float r2, float r3) {
    return 1 / (1 / r1 + 1 / r2 + 1 / r3);
}

BranchCurrents divideByVoltage(float voltage, float r1, float r2, float r3) {
    BranchCurrents result;
    result.equivalentResistance = parallelEquivalent(r1, r2, r3);
    result.i1 = voltage / r1;
    result.i2 = voltage / r2;
    result.i3 = voltage / r3;
    result.total = voltage / result.equivalentResistance;
    result.voltage = voltage;
    return result;
}

BranchCurrents divideByCurrent(float totalCurrent, float r1, float r2, float r3) {
    BranchCurrents result;
    result.equivalentResistance = parallelEquivalent(r1, r2, r3);
    result.voltage = totalCurrent * result.equivalentResistance;
    result.i1 = result.equivalentResistance / r1 * totalCurrent;
    result.i2 = result.equivalentResistance / r2 * totalCurrent;
    result.i3 = result.equivalentResistance / r3 * totalCurrent;
    result.total = totalCurrent;
    return result;
}

KirchhoffNetwork solveKirchhoffNetwork(float supplyVoltage, const float (&r)[6]) {
    const float section1 = parallelEquivalent(r[0], r[1], r[2]);
    const float section2 = r[3] * r[4] / (r[3] + r[4]);
    const float section3 = r[5];
    KirchhoffNetwork result;
    result.totalResistance = section1 + section2 + section3;
    result.totalCurrent = supplyVoltage / result.totalResistance;
    const float v1 = section1 * result.totalCurrent;
    const float v2 = section2 * result.totalCurrent;
    const float v3 = section3 * result.totalCurrent;
    result.ir[0] = v1 / r[0];
    result.ir[1] = v1 / r[1];
    result.ir[2] = v1 / r[2];
    result.ir[3] = v2 / r[3];
    result.ir[4] = v2 / r[4];
    result.ir[5] = v3 / r[5];
    return result;
}

NodeCurrents solveNode(float ia, float ib) {
    NodeCurrents result;
    result.ir3 = ia + ib;
    result.ir1 = result.ir3 - ib;
    result.ir2 = result.ir3 - ia;
    return result;
}
