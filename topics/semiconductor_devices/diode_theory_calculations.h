// The diode theory window's teaching models: the forward and reverse biased junction, the
// forward resistance read from a point on the characteristic, and their worked lines.
#pragma once

#include "common/format/worked_line.h"

#include <cstdint>

// A forward biased junction at a bias voltage: below 0.6 V the barrier holds and the
// resistance is high, from 0.6 V the junction conducts through a fixed 60 ohms.
struct DiodeForwardJunction {
    float resistance = 0;    // ohms, as shown: V / I
    float current = 0;       // amperes
    float halfWidth = 0;     // the depleted region's half-width, drawing units
    bool conducting = false; // the two junction columns show their carriers
};
DiodeForwardJunction diodeForwardJunction(float bias);

// A reverse biased junction: a leakage of 10 nA until breakdown at 41 V, then 100 mA; the
// depleted region widens by 20 units for every 10 V.
struct DiodeReverseJunction {
    float resistance = 0;
    float current = 0;
    float halfWidth = 0;
    std::int16_t markerX = 0; // where the bias level stands on the small characteristic
};
DiodeReverseJunction diodeReverseJunction(float bias);

// Whether the junction-block column at x lies inside a depleted region of the half-width.
bool diodeColumnDepleted(std::int16_t columnX, float halfWidth);

// "Diode Forward Current = V/R = I = I(formatted)"; the reverse line carries minus signs.
WorkedLine diodeForwardCurrentLine(float bias, const DiodeForwardJunction& junction);
WorkedLine diodeReverseCurrentLine(float bias, const DiodeReverseJunction& junction);

// The resistance at a point (V, I) of the characteristic, R = V / I (infinite for I = 0).
float diodePointResistance(float voltage, float current);
WorkedLine diodeResistanceLine(float voltage, float current);
