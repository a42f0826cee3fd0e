// Impedance of series and parallel RC, RL and RCL circuits, and the conductance, susceptance
// and admittance of a parallel RC circuit. Each result is worked in double from the entries as
// the learner typed them (99999999999, not the 99999997952 its Single holds), so that one beyond
// the Single range (a reactance of 1E+60 ohms, a current of 1E-90 A) keeps its value and is
// shown in exponent form. A step with no value (a division by 0, a quotient of an undefined
// value) leaves its result not a number, and every result worked from it is not one either:
// the window prints them "undefined".
#pragma once

// Series circuits. The RC and RL reactances take 2 × 3.1415927; the RCL ones take 6.28, as
// does w in all three.
struct SeriesImpedance {
    double w = 0;     // rad/s: 2π × F where the reactance is worked with π, else F × 6.28
    double Xc = 0;    // ohms
    double XL = 0;    // ohms
    double Z = 0;     // ohms
    double angle = 0; // degrees: Atn(reactance / R); RCL Atn((XL - Xc) / R)
};
SeriesImpedance impedanceRcSeries(float R, float C, float F);
SeriesImpedance impedanceRlSeries(float R, float L, float F);
SeriesImpedance impedanceRclSeries(float R, float C, float L, float F);

// Parallel circuits across V. RC and RL take 6.28 for 2π, RCL 2 × 3.1415927.
struct ParallelImpedance {
    double Xc = 0;
    double XL = 0;
    double IR = 0;
    double IC = 0;
    double IL = 0;
    double I = 0;     // the total current
    double Z = 0;     // ohms
    double phase = 0; // degrees; RC and RL positive, RCL negative when IL exceeds IC
};
ParallelImpedance impedanceRcParallel(float V, float R, float C, float F);
ParallelImpedance impedanceRlParallel(float V, float R, float L, float F);
ParallelImpedance impedanceRclParallel(float V, float R, float C, float L, float F);

// The parallel RC circuit by its reciprocals (Xc with 6.28).
struct Admittance {
    double Xc = 0; // ohms
    double G = 0;  // siemens
    double Bc = 0;
    double Y = 0;
    double Z = 0; // ohms
};
Admittance impedanceAdmittance(float R, float C, float F);
