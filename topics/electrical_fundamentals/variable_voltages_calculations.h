// The calculations of the variable voltages window: the square wave a push button draws step
// by step, and the outputs the potentiometer's slider traces against time.
#pragma once

#include <QString>
#include <cstdint>

// The half-periods of the square wave before it starts over.
inline constexpr std::int16_t SquareWaveSteps = 11;

// The drawing commands of the square wave after `step` half-periods: "c12" and one
// half-period per step, up first (" u120 r25", then " d120 r25", ...).
QString squareWave(int step);
// The step after a press of the button: one more half-period, or the first again after the
// last. S1 is pressed while the step is odd.
std::int16_t nextSquareWaveStep(std::int16_t step);

// The output of the two-battery circuit: the wiper's voltage above the bottom of the track,
// less half the track's voltage, doubled, so that it swings from -V to +V about 0V.
float alternatingOutput(float batteryVoltage, float trackResistance, float position);
