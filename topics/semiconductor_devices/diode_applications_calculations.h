// The diode applications window's models: the LED currents of its two LED circuits, the
// seven-segment display's count and lit segments, and the opto-coupler's random intervals.
#pragma once

#include "common/format/worked_line.h"

#include <QList>
#include <array>
#include <cstdint>

// The LED switched by a logic inverter from 5 V: lit (the inverter's output low), its 1.7 V
// drop leaves (5 - 1.7 - 0) / R1; dark, the output at 5 V leaves (5 - 0 - 5) / R1.
float diodeLogicLedCurrent(float seriesR1, bool lit);
WorkedLine diodeLogicLedLine(float seriesR1, bool lit, float current);

// The LED fed from a battery through R1, its drop 1.9 V. A battery no higher than the drop
// leaves the LED dark: no current, nothing across R1, the whole battery across the LED.
struct DiodeBatteryLed {
    float resistorVoltage = 0; // VR, volts
    float current = 0;         // If, amperes
    bool lit = false;
};
DiodeBatteryLed diodeBatteryLed(float batteryVolts, float seriesR1);
QList<WorkedLine> diodeBatteryLedLines(float batteryVolts, float seriesR1,
                                       const DiodeBatteryLed& led);

// The display's count: 0 to 9 the digits, 10 the decimal point alone; a step past either end
// wraps round.
inline constexpr std::int16_t DiodeDecimalPointCount = 10;
std::int16_t diodeSegmentStep(std::int16_t count, int direction);
// Segments A to G lit at a count (the decimal point is lit at count 10 only).
std::array<bool, 7> diodeLitSegments(std::int16_t count);

// The opto-coupler's next intervals from two random numbers in [0, 1): Timer1's start delay,
// 100 to 299 ms, and Timer2's step, 20 to 519 ms.
struct DiodeOptoIntervals {
    int startDelay = 0;
    int step = 0;
};
DiodeOptoIntervals diodeOptoIntervals(float first, float second);

// The opto-coupler's logic levels for a data pulse (input 1) or a gap (input 0). The inverter
// sinks the LED's current while its input is 1, so the LED lights; the lit LED makes the
// phototransistor conduct and pull its collector, the output, down to 0V through R2. The
// output is therefore the inverse of the input.
struct DiodeOptoLevels {
    bool input = false;
    bool inverterOutput = false;
    bool ledLit = false;
    bool output = false;
};
DiodeOptoLevels diodeOptoLevels(bool pulse);
