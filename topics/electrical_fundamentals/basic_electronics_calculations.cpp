// The calculations of the basic electronics window.
#include "topics/electrical_fundamentals/basic_electronics_calculations.h"

#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"

#include <cmath>

float lampCircuitCurrent(float batteryVoltage, float r1) {
    return batteryVoltage / (r1 + LampResistance);
}

float meteredLampCurrent(float batteryVoltage, float r1) {
    const float current = batteryVoltage / (LampResistance + r1);
    return static_cast<float>(vb::Round(static_cast<double>(current), 4));
}

float wiperVoltage(float supplyVoltage, float trackResistance, float position) {
    return supplyVoltage / trackResistance * position;
}

QString signedNumber(float value) {
    const QString text = vb::CStr(value);
    return value < 0 ? text : QLatin1Char(' ') + text;
}

std::optional<float> magnitudeScale(float a, float b, float span) {
    const float sum = std::fabs(a) + std::fabs(b);
    if (sum == 0 || !std::isfinite(sum))
        return std::nullopt;
    return span / sum;
}

std::optional<CurrentBars> currentDifferenceBars(float i1, float i2) {
    const std::optional<float> scale = magnitudeScale(i1, i2, 120);
    if (!scale.has_value())
        return std::nullopt;
    const std::int16_t first = vb::CInt(static_cast<double>(*scale * i1));
    const float second = *scale * i2;
    return CurrentBars{first, second, static_cast<float>(first) - second};
}
