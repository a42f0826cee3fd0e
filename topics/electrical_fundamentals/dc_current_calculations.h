// Current dividers and Kirchhoff's current law: branch currents of three resistors in
// parallel, the series chain of parallel sections, and two sources feeding one node.
#pragma once

// The resistance of three resistors in parallel.
float parallelEquivalent(float r1, float r2, float r3);

struct BranchCurrents {
    float equivalentResistance = 0;
    float i1 = 0, i2 = 0, i3 = 0;
    float total = 0;   // the current into the network
    float voltage = 0; // the voltage across the network
};

// Three resistors in parallel across a battery.
BranchCurrents divideByVoltage(float voltage, float r1, float r2, float r3);
// Three resistors in parallel fed with a known total current.
BranchCurrents divideByCurrent(float totalCurrent, float r1, float r2, float r3);

// R1, R2, R3 in parallel, in series with R4 || R5, in series with R6, across a supply.
struct KirchhoffNetwork {
    float totalResistance = 0;
    float totalCurrent = 0;
    float ir[6] = {}; // the currents through R1 to R6
};
KirchhoffNetwork solveKirchhoffNetwork(float supplyVoltage, const float (&r)[6]);

// Two sources feeding one node: IR3 carries both currents, IR1 and IR2 what remains of it.
struct NodeCurrents {
    float ir1 = 0, ir2 = 0, ir3 = 0;
};
NodeCurrents solveNode(float ia, float ib);
