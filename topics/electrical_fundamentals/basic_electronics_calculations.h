// The calculations of the basic electronics window: the lamp circuit, the variable resistor
// as a potential divider, and the scales of the signed-value pictures.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// The lamp of the lamp circuits, in ohms.
inline constexpr float LampResistance = 45;

// The current round a battery, R1 and the lamp in series.
float lampCircuitCurrent(float batteryVoltage, float r1);
// The same current as the measuring circuit shows it, rounded to four decimal places with
// halves to even, as a meter reading would be.
float meteredLampCurrent(float batteryVoltage, float r1);
// The output of a variable resistor across the supply, its wiper `position` ohms from the
// bottom of the track.
float wiperVoltage(float supplyVoltage, float trackResistance, float position);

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
