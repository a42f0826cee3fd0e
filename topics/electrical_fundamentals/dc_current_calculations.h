// Current dividers and Kirchhoff's current law: branch currents of three resistors in
// parallel, the series chain of parallel sections, and two sources feeding one node, with the
// worked lines that show them.
#pragma once

#include "common/format/worked_line.h"

#include <array>

// The resistance of three resistors in parallel.
float parallelEquivalent(float r1, float r2, float r3);

// The branch currents and the network's voltage are worked in double, from the entries as the
// learner typed them and the equivalent resistance as it is shown: a tiny current through tiny
// resistors gives a voltage far below a Single's range that is still not 0, and 99999999999 V
// over 1000 ohms gives 100000000A, not the 99999997.95A of the Single that holds the entry.
struct BranchCurrents {
    float equivalentResistance = 0;
    double i1 = 0, i2 = 0, i3 = 0;
    double total = 0;   // the current into the network
    double voltage = 0; // the voltage across the network
};

// Three resistors in parallel across a battery.
BranchCurrents divideByVoltage(float voltage, float r1, float r2, float r3);
// Three resistors in parallel fed with a known total current.
BranchCurrents divideByCurrent(float totalCurrent, float r1, float r2, float r3);

// R1, R2, R3 in parallel, in series with R4 || R5, in series with R6, across a supply; worked
// in double from the entries as shown, so that a huge current shows no Single's binary error.
struct KirchhoffNetwork {
    double totalResistance = 0;
    double totalCurrent = 0;
    double ir[6] = {}; // the currents through R1 to R6
};
KirchhoffNetwork solveKirchhoffNetwork(float supplyVoltage, const float (&r)[6]);

// Two sources feeding one node: IR3 carries both currents, IR1 and IR2 what remains of it;
// worked in double from the entries as shown, so that 0.301 - 0.30 is 0.001, not a Single's
// 0.00099999.
struct NodeCurrents {
    double ir1 = 0, ir2 = 0, ir3 = 0;
};
NodeCurrents solveNode(float ia, float ib);

// The worked lines of a divider: one for each branch, then the total current.
struct DividerBranchWorkedLines {
    std::array<WorkedLine, 3> branches;
    WorkedLine total;
};
// Across a battery: "I1 = 12/1000 = 0.012 = 12mA" ...,
// "Total I = 12mA + 2.55mA + 2.14mA = 16.70mA".
DividerBranchWorkedLines voltageDividerWorkedLines(float voltage, float r1, float r2, float r3);
// Fed with a known current: "I1 = 0.10 × " 718.73 over 1000, " = 0.07 = 71.87mA" ...,
// "I total = 71.87mA + 15.29mA + 12.83mA = 100mA". A branch's label ends with the factor and
// is printed without " = " before the fraction.
DividerBranchWorkedLines currentDividerWorkedLines(float totalCurrent, float r1, float r2,
                                                   float r3);

// The currents of each section of the network adding up to the total:
// "I (IR1 + IR2 + IR3) = ...", "I (IR4 + IR5) = ...", "I (IR6) = 27.03mA".
std::array<WorkedLine, 3> kirchhoffWorkedLines(float supplyVoltage, const float (&r)[6]);

// "IR1 = 0.50 - 0.30 = 0.20 = 200mA", "IR2 = ...", "IR3 = 0.20 + 0.30 = 0.50 = 500mA".
std::array<WorkedLine, 3> nodeWorkedLines(float ia, float ib);
