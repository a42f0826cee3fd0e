// The calculations of the Wheatstone bridge: the two divider voltages, the current through the
// sense resistor between them, the arm that balances the bridge, and the worked lines.
#pragma once

#include "common/format/worked_line.h"

#include <QString>
#include <array>

// The bridge's inputs: the supply, the equal upper arms R1 and R2, the lower arms R3 and R4
// and the sense resistor R5, in volts and ohms.
struct WheatstoneInputs {
    float vcc = 10;
    float r1r2 = 1000;
    float r3 = 1500;
    float r4 = 2500;
    float r5 = 5000;
};

// Va and Vb are the junction voltages with R5 disconnected. Connected, R5 loads both dividers:
// each acts as its junction voltage behind the two arms in parallel (R1//R2, R3//R4), so the
// sense current is (Va - Vb) / (R1//R2 + R3//R4 + R5), positive from Va to Vb. Single precision
// where a Single holds the result; beyond that range worked in double, so that it keeps its
// value (1E+30 V over 1E-30 + 1E-30 ohms × 1E-30 ohms is 5E+29 V, not undefined).
struct WheatstoneBridge {
    double va = 0;
    double vb = 0;
    double leftArms = 0;  // R1//R2, ohms
    double rightArms = 0; // R3//R4, ohms
    double senseCurrent = 0;
};
WheatstoneBridge wheatstoneBridge(const WheatstoneInputs& inputs);

// The resistance the sense current meets: R1//R2 + R3//R4 + R5.
double loopResistance(const WheatstoneBridge& bridge, double r5);

// The value R3 must have for no sense current: R4 × R2 / R1, with R1 and R2 equal.
float wheatstoneBalancingR3(const WheatstoneInputs& inputs);

// The three worked lines (Va, Vb, sense current) of the calculations picture.
std::array<WorkedLine, 3> wheatstoneWorkedLines(const WheatstoneInputs& inputs,
                                                const WheatstoneBridge& bridge);
