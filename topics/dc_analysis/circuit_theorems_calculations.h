// The calculations of the circuit theorems topic: superposition in two networks, constant
// voltage and current sources, Thévenin's and Norton's equivalents and the power a source
// transfers to its load. Each result is worked from the entries as the learner typed them
// (99999999999, not the 99999997952 its Single holds) and stored in single precision where a
// Single holds it, standing for the number that Single shows, and later steps use the stored
// value; one beyond the Single range (a generator voltage of 5E+59 V) is kept in double, so
// that it keeps its value. A division by zero gives an infinite value.
#pragma once

#include <array>

// Two batteries feeding R3 through R1 and R2, each shorted in turn.
struct TheoremSuperposition {
    double r2ParallelR3 = 0;
    double r1ParallelR3 = 0;
    double va = 0; // across R3 from V2, V1 shorted
    double vb = 0; // across R3 from V1, V2 shorted
    double acrossR3 = 0;
    double throughR3 = 0;
};
TheoremSuperposition theoremSuperposition(float v1, float v2, float r1, float r2, float r3);

// The 5-ohm conductor fed from both ends by generators with internal resistances Ra and Rb
// and R1 across the second; V2 opposing V1 or, reversed, aiding it.
inline constexpr float TheoremConductorOhms = 5;
struct TheoremConductor {
    double r1ParallelRb = 0;
    double vrFromV1 = 0;
    double r1ParallelConductorAndRa = 0;
    double vrFromV2 = 0;
    double vr = 0;
};
TheoremConductor theoremConductor(float v1, float v2, float r1, float ra, float rb, bool aiding);

// A constant voltage source Vs behind Rs feeding Rload.
struct TheoremVoltageSource {
    double loadCurrent = 0;
    double loadVoltage = 0;
    double shortCircuitCurrent = 0;
    double dividerCurrent = 0;
    double sourceDrop = 0;
};
TheoremVoltageSource theoremVoltageSource(float vs, float rs, float rload);

// A constant current generator Is with Rp across it feeding Rload.
struct TheoremCurrentGenerator {
    double generatorVoltage = 0;
    double loadCurrent = 0;
    double rpCurrent = 0;
    double totalCurrent = 0;
};
TheoremCurrentGenerator theoremCurrentGenerator(float is, float rp, float rload);

// A loaded voltage divider (R1 over R2 across Vin) reduced to Vout behind Rth, and the load
// that draws Iload. No resistor draws a current against the voltage across it: when Vth and
// Iload have opposite signs the load is not a number.
struct TheoremDividerThevenin {
    double vout = 0;
    double rth = 0;
    double vload = 0; // across the load: Vth (Vout) less the drop in Rth
    double rload = 0; // Vload / Iload
};
TheoremDividerThevenin theoremDividerThevenin(float vin, float r1, float r2, float iload);

// A generator V behind Rs feeding R1 across it and R2 in series, reduced to Vth behind Rth.
struct TheoremGeneratorThevenin {
    double vth = 0;
    double rth = 0;
};
TheoremGeneratorThevenin theoremGeneratorThevenin(float v, float rs, float r1, float r2);

// R1 from Vin to the junction, R2 across it and R3 on to the terminals c and d, reduced to a
// Norton current In in parallel with Rn feeding Rload.
struct TheoremNorton {
    double rn = 0;
    double vth = 0;
    double requiv = 0;
    double supplyCurrent = 0;
    double in = 0;
    double vef = 0;
    double loadCurrent = 0;
};
TheoremNorton theoremNorton(float vin, float r1, float r2, float r3, float rload);

// A source Vs behind Rs feeding Rload, and the load power against the load resistance from 0
// in hundredths of Rload: rows 0 and 1 both hold 0, row 100 holds 0.99 × Rload.
struct TheoremPowerTransfer {
    double current = 0;
    double power = 0;
    double maximumCurrent = 0; // Vs / Rs, into a short circuit
    double maximumPower = 0;   // Vs² / (4 × Rs), into a load matched to Rs
    std::array<float, 101> resistances{};
    std::array<float, 101> powers{};
};
TheoremPowerTransfer theoremPowerTransfer(float vs, float rs, float rload);
