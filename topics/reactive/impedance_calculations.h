// Impedance of series and parallel RC, RL and RCL circuits, and the conductance, susceptance
// and admittance of a parallel RC circuit, each result stored in single precision as the
// impedance window prints it. A failing step (a zero divisor, an overflow) leaves its result 0.
#pragma once

// Series circuits. The RC and RL reactances take 2 × 3.1415927; the RCL ones take 6.28, as
// does w in all three.
struct SeriesImpedance {
    float w = 0;     // rad/s: 2π × F where the reactance is worked with π, else F × 6.28
    float Xc = 0;    // ohms
    float XL = 0;    // ohms
    float Z = 0;     // ohms
    float angle = 0; // degrees: Atn(reactance / R); RCL Atn((XL - Xc) / R)
};
SeriesImpedance impedanceRcSeries(float R, float C, float F);
SeriesImpedance impedanceRlSeries(float R, float L, float F);
SeriesImpedance impedanceRclSeries(float R, float C, float L, float F);

// Parallel circuits across V. RC and RL take 6.28 for 2π, RCL 2 × 3.1415927.
struct ParallelImpedance {
    float Xc = 0;
    float XL = 0;
    float IR = 0;
    float IC = 0;
    float IL = 0;
    float I = 0;     // the total current
    float Z = 0;     // ohms
    float phase = 0; // degrees; RC and RL positive, RCL negative when IL exceeds IC
};
ParallelImpedance impedanceRcParallel(float V, float R, float C, float F);
ParallelImpedance impedanceRlParallel(float V, float R, float L, float F);
ParallelImpedance impedanceRclParallel(float V, float R, float C, float L, float F);

// The parallel RC circuit by its reciprocals (Xc with 6.28).
struct Admittance {
    float Xc = 0; // ohms
    float G = 0;  // siemens
    float Bc = 0;
    float Y = 0;
    float Z = 0; // ohms
};
Admittance impedanceAdmittance(float R, float C, float F);
