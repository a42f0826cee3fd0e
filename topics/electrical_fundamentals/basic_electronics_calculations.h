// The calculations of the basic electronics window: the lamp circuit, the variable resistor
// as a potential divider, and the scales of the signed-value pictures.
#pragma once

#include "common/format/worked_line.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

// The lamp of the lamp circuits, in ohms.
inline constexpr float LampResistance = 45;

// The current round a battery, R1 and the lamp in series, worked in double from the entries as
// typed (a battery of 1E11 volts over 92 ohms drives 1086956521.74A, not a Single's 1086956544).
double lampCircuitCurrent(float batteryVoltage, float r1);
// The same current as the measuring circuit shows it, rounded to four decimal places with
// halves to even, as a meter reading would be.
double meteredLampCurrent(float batteryVoltage, float r1);
// The lamp circuit's current and the voltages across R1 and the lamp.
struct LampCircuit {
    double current;
    double resistorVoltage;
    double lampVoltage;
};
// As the circuit-voltages sub-topic works it out, from lampCircuitCurrent.
LampCircuit lampCircuit(float batteryVoltage, float r1);
// As the measuring sub-topic works it out, from the meter's reading of the current.
LampCircuit meteredLampCircuit(float batteryVoltage, float r1);

// The worked lines of the circuit voltages:
//   I = 6.30/47 + 45 = 0.068 = 68.48mA
//   VR1 = 0.068 × 47 = 3.22 = 3.22V
//   V Lamp = 0.068 × 45 = 3.08 = 3.08V
QList<WorkedLine> circuitVoltagesLines(float batteryVoltage, float r1);
// The worked lines of the measuring circuit:
//   Current I = 6.30/47 + 45 = 0.068 = 68.50mA
//   Voltage across lamp = 0.068 × 45 = 3.08 = 3.08V
QList<WorkedLine> measuringCircuitLines(float batteryVoltage, float r1);

// The output of a variable resistor across the supply, its wiper `position` ohms from the
// bottom of the track.
float wiperVoltage(float supplyVoltage, float trackResistance, float position);
// Its worked line: "Voltage Output = 6/16000 × 8000 = 3V".
WorkedLine wiperVoltageLine(float supplyVoltage, float trackResistance, float position);

// A number as the signed worked lines write it: its general text with a blank in place of
// the sign when it is not negative (" 25", "-3.5").
QString signedNumber(float value);

// The three bars of the current-difference picture: I1, I2 and I1 - I2 on a scale on which
// |I1| + |I2| is 120 units. The first bar's length is rounded to whole units.
struct CurrentBars {
    std::int16_t first;
    float second;
    float difference;
};
// None when both currents are 0: there is nothing to scale.
std::optional<CurrentBars> currentDifferenceBars(float i1, float i2);

// The scale of a picture on which |a| + |b| spans `span` units; none when both are 0.
std::optional<float> magnitudeScale(float a, float b, float span);

// The worked lines of the signed-value sub-topics; a negative number is bracketed, and each
// term carries the figures its result needs.
//   adding positive   " 25 +  1000 +  5000 =  6025 = 6.03k", "25R + 1k + 5k = 6.03k"
//   adding negative   "Itotal = (-0.02) + (-0.03) + (-0.04) = (-0.09) = -90mA" (each flows out)
//   adding signed     "1st half of waveform.", "vt = 20 + (-50) = (-30) = -30V", and the same
//                     for the 2nd half with both signs changed
//   algebraic         "Resultant Current = 0.02 + 0.03 = 0.05 = 50mA" (the size of the sum,
//                     between bars where the sum is negative: "|0.02 + (-0.03)| = |-0.01| = 10mA")
//   subtracting V     "20 - (-50) = 70 = 70V" (the size of the difference, as above)
//   subtracting I     "0.02 - 0.03 = (-0.01) = -10mA"
QList<WorkedLine> addingPositiveLines(float r1, float r2, float r3);
WorkedLine addingNegativeLine(float i1, float i2, float i3);
QList<WorkedLine> addingSignedLines(float v1, float v2);
WorkedLine algebraicCurrentsLine(float i1, float i2);
WorkedLine subtractingVoltagesLine(float v1, float v2);
WorkedLine subtractingCurrentsLine(float i1, float i2);
