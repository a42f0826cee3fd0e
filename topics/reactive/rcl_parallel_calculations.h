// Parallel RC, RL and RCL circuits from their branch currents, and the branch currents of an
// RCL circuit from its voltage, resistance and reactances. Results are Singles; a step that
// fails leaves its result 0.
#pragma once

// Two or three branch currents combined. With no resistor current the phase is ±90°; with no
// resultant at all (no resistor current, and the reactive currents cancel or are absent) it has
// no value (not a number, shown "undefined").
struct RclParallelCurrents {
    float appliedVoltage = 0; // shown only: 5 V, or 10 V once the currents add up to 100 A
    float resultant = 0;
    float phase = 0; // degrees: leading positive, lagging negative
};
// IR with a capacitor (leading) or an inductor (lagging) current IX.
RclParallelCurrents rclParallelTwoBranches(float IR, float IX, bool inductive);
RclParallelCurrents rclParallelThreeBranches(float IR, float IC, float IL);

// V over R, Xc and XL, and the waveform scale that makes the three amplitudes 75 units.
struct RclParallelBranchCurrents {
    float IR = 0;
    float IC = 0;
    float IL = 0;
    float scale = 0;
};
RclParallelBranchCurrents rclParallelBranchCurrents(float V, float R, float Xc, float XL);

// The largest of the three branch currents (IR, then IC, then IL when larger).
float rclParallelLargestCurrent(float IR, float IC, float IL);
