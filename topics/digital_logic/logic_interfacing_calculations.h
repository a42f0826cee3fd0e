// The logic interfacing window's models: the buffer stage's voltage across R1, the NAND
// driver's output, the CMOS-to-TTL stage's input and base current, and the clock pulse
// generator's frequency.
#pragma once

#include <QString>

// The voltage across the buffer stage's R1: "0V" with the Darlington off, the supply less
// the two base-emitter drops with it on.
QString logicBufferVoltageText(bool transistorOn);

// A two-input NAND gate's output level.
bool logicNandOutput(bool inputA, bool inputB);

// The CMOS-to-TTL stage for a 15 V or a 3 V CMOS logic 1.
struct LogicCmosInput {
    float inputVoltage = 0;    // volts
    float pulseHeight = 0;     // drawing units, 10 a volt
    float resistorVoltage = 0; // VR1: the input less the 0.6 V base-emitter drop
};
LogicCmosInput logicCmosInput(bool fifteenVolts);
// The base current through R1 (1000 ohms), in amperes.
float logicBaseCurrent(float resistorVoltage);

// The Schmitt RC oscillator's frequency 1 / (R1 x C1), in single precision; 0 when either
// value is not above 0.
float logicClockFrequency(float r1, float c1);
