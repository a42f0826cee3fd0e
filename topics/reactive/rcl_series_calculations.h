// Series RC, RL and RCL circuits from their voltages, and the right-angled triangle behind a
// series circuit: the applied voltage from VR and VC, the impedance from R and a reactance,
// and VR and VL split from an applied voltage at a phase angle. Results are Singles; a step
// that fails leaves its result 0.
#pragma once

#include <QString>

// The circuits of sub-topics 0 to 2: the shown current, the resultant voltage and its phase
// as shown (RC negative, RL a whole number of degrees, RCL negative when VC exceeds VL).
struct RclSeriesCircuit {
    float current = 0; // 0.5 mA, or 1 mA once the voltages add up to 100 V
    float resultant = 0;
    float phase = 0; // degrees
};
RclSeriesCircuit rclSeriesRcCircuit(float VR, float VC);
RclSeriesCircuit rclSeriesRlCircuit(float VR, float VL);
RclSeriesCircuit rclSeriesRclCircuit(float VR, float VC, float VL);

// Hypotenuse and angle of a right-angled triangle: V from VR and VC (angle negative), or Z
// from R and a reactance (angle positive).
struct RclSeriesTriangle {
    float hypotenuse = 0;
    float angle = 0; // degrees
};
RclSeriesTriangle rclSeriesAppliedVoltage(float VR, float VC);
RclSeriesTriangle rclSeriesImpedance(float R, float X);

// The size of the phase angle as the check lines "VR = V × Cos (ø)" and "VC = V × Sin (ø)"
// print it, with V, VR and VC restated in volts as the page prints them: the angle's usual text
// where the sums hold with it, else the fewest further figures, up to a Single's seven, that
// make them hold (VR 0.001 beside VC 60 reads 89.999, where "Cos (90)" would give 0). Where
// seven figures do not (VR 1µV beside 60V), the angle keeps its usual text and the lines are
// approximate, and say so with "≈".
struct RclSeriesCheckAngle {
    QString text;
    bool approximate = false;
};
RclSeriesCheckAngle rclSeriesCheckAngle(float VR, float VC);

// V split at a phase angle into VR = V cos and VL = V sin, the graph's scale that makes the
// three amplitudes 120 units together, and the angle T of VL over VR.
struct RclSeriesSplit {
    float VR = 0;
    float VL = 0;
    float scale = 0;
    float angle = 0; // T, degrees
};
RclSeriesSplit rclSeriesSplit(float V, float phaseAngle);

// The shortest decimal text of a Single ("10", "2.5", "0.001").
QString rclSeriesShortText(float value);
