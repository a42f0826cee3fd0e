// The calculations of the circuit theorems topic: superposition in two networks, constant
// voltage and current sources, Thévenin's and Norton's equivalents and the power a source
// transfers to its load. Each result is stored in single precision and later steps use the
// stored value; a division by zero gives an infinite value.
#pragma once

#include <array>

// Two batteries feeding R3 through R1 and R2, each shorted in turn.
struct TheoremSuperposition {
    float r2ParallelR3 = 0;
    float r1ParallelR3 = 0;
    float va = 0; // across R3 from V2, V1 shorted
    float vb = 0; // across R3 from V1, V2 shorted
    float acrossR3 = 0;
    float throughR3 = 0;
};
TheoremSuperposition theoremSuperposition(float v1, float v2, float r1, float r2, float r3);

// The 5-ohm conductor fed from both ends by generators with internal resistances Ra and Rb
// and R1 across the second; V2 opposing V1 or, reversed, aiding it.
inline constexpr float TheoremConductorOhms = 5;
struct TheoremConductor {
    float r1ParallelRb = 0;
    float vrFromV1 = 0;
    float r1ParallelConductorAndRa = 0;
    float vrFromV2 = 0;
    float vr = 0;
};
TheoremConductor theoremConductor(float v1, float v2, float r1, float ra, float rb, bool aiding);

// A constant voltage source Vs behind Rs feeding Rload.
struct TheoremVoltageSource {
    float loadCurrent = 0;
    float loadVoltage = 0;
    float shortCircuitCurrent = 0;
    float dividerCurrent = 0;
    float sourceDrop = 0;
};
TheoremVoltageSource theoremVoltageSource(float vs, float rs, float rload);

// A constant current generator Is with Rp across it feeding Rload.
struct TheoremCurrentGenerator {
    float generatorVoltage = 0;
    float loadCurrent = 0;
    float rpCurrent = 0;
    float totalCurrent = 0;
};
TheoremCurrentGenerator theoremCurrentGenerator(float is, float rp, float rload);

// A loaded voltage divider (R1 over R2 across Vin) reduced to Vout behind Rth, and the load
// that draws Iload. No resistor draws a current against the voltage across it: when Vth and
// Iload have opposite signs the load is not a number.
struct TheoremDividerThevenin {
    float vout = 0;
    float rth = 0;
    float vth = 0;   // across the load
    float rload = 0; // Vth / Iload
};
TheoremDividerThevenin theoremDividerThevenin(float vin, float r1, float r2, float iload);

// A generator V behind Rs feeding R1 across it and R2 in series, reduced to Vth behind Rth.
struct TheoremGeneratorThevenin {
    float vth = 0;
    float rth = 0;
};
TheoremGeneratorThevenin theoremGeneratorThevenin(float v, float rs, float r1, float r2);

// R1 from Vin to the junction, R2 across it and R3 on to the terminals c and d, reduced to a
// Norton current In in parallel with Rn feeding Rload.
struct TheoremNorton {
    float rn = 0;
    float vth = 0;
    float requiv = 0;
    float supplyCurrent = 0;
    float in = 0;
    float vef = 0;
    float loadCurrent = 0;
};
TheoremNorton theoremNorton(float vin, float r1, float r2, float r3, float rload);

// A source Vs behind Rs feeding Rload, and the load power against the load resistance from 0
// in hundredths of Rload: rows 0 and 1 both hold 0, row 100 holds 0.99 × Rload.
struct TheoremPowerTransfer {
    float current = 0;
    // The two powers in double: a huge source's power is a number, not infinite.
    double power = 0;
    float maximumCurrent = 0; // Vs / Rs, into a short circuit
    double maximumPower = 0;  // Vs² / (4 × Rs), into a load matched to Rs
    std::array<float, 101> resistances{};
    std::array<float, 101> powers{};
};
TheoremPowerTransfer theoremPowerTransfer(float vs, float rs, float rload);
