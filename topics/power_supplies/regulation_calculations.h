// The voltage regulation window's formulas: a fixed regulator's overhead and output trace, the
// adjustable regulator's output, and the discrete series regulator with its current limit.
#pragma once

#include <QString>

// The least overhead a fixed regulator needs to stabilise its output, in volts.
inline constexpr float RegulationMinimumOverhead = 3;

struct RegulationFixed {
    float output = 0;      // the regulated voltage, no more than the input
    float overhead = 0;    // input less output
    float outputLevel = 0; // the output trace's height above its axis
    bool stabilised = false;
};
RegulationFixed regulationFixed(float unregulated, float regulated);
QString regulationOverheadLine(float unregulated, float output);

// An LM317's output for its adjusting resistor against R1 of 240 ohms.
float regulationAdjustableOutput(float adjustOhms);

struct RegulationSeries {
    float loadCurrent = 0;
    float dividerCurrent = 0;
    float loadVoltage = 0;
    float driverBaseVoltage = 0;
    float senseVoltage = 0; // across R4
    bool limited = false;   // T3 conducts: the current is held at 1.2A
    float limitedVoltage = 0;
};
// The series regulator set to `setVoltage` feeding `loadOhms`.
RegulationSeries regulationSeries(float setVoltage, float loadOhms);
QString regulationSenseLine(const RegulationSeries& series);
