// The heat-sink formulas and their result rows.
#include "toolbox/unlisted/heatsink_calculations.h"

#include "common/format/unit_format.h"

#include <cmath>

namespace {

constexpr std::int16_t Celsius = -1;

QString perWatt(float resistance) {
    return FormatTemperature(resistance, Celsius) + QStringLiteral("/W");
}

} // namespace

bool temperatureEntered(float celsius) {
    return !std::isnan(celsius);
}

float heatsinkResistance(float Tj, float Ta, float P, float jc, float ch, float mw) {
    return (Tj - Ta) / P - (jc + ch + mw);
}

float junctionTemperature(float jc, float ca, float P, float Ta) {
    return Ta + P * (jc + ca);
}

float heatsinkTemperature(float jc, float ca, float P, float Ta) {
    return junctionTemperature(jc, ca, P, Ta) - jc * P;
}

float maximumPower(float Tj, float Ta, float jc, float ch, float mw, float ha) {
    return (Tj - Ta) / (jc + ch + mw + ha);
}

CalculatorResults heatsinkResistanceResults(float Tj, float Ta, float P, float jc, float ch,
                                            float mw) {
    const bool complete =
        temperatureEntered(Tj) && temperatureEntered(Ta) && P != 0 && jc != 0 && ch != 0;
    return {{QStringLiteral("Heatsink to ambient thermal resistance"),
             complete ? perWatt(heatsinkResistance(Tj, Ta, P, jc, ch, mw)) : QString()}};
}

CalculatorResults heatsinkTemperatureResults(float jc, float ca, float P, float Ta) {
    const bool complete = jc != 0 && ca != 0 && P != 0 && temperatureEntered(Ta);
    return {
        {QStringLiteral("Junction temperature Tj  °C"),
         complete ? FormatTemperature(junctionTemperature(jc, ca, P, Ta), Celsius) : QString()},
        {QStringLiteral("Heatsink temperature Tha °C"),
         complete ? FormatTemperature(heatsinkTemperature(jc, ca, P, Ta), Celsius) : QString()}};
}

CalculatorResults maximumPowerResults(float Tj, float Ta, float jc, float ch, float mw, float ha) {
    const bool complete =
        temperatureEntered(Tj) && temperatureEntered(Ta) && jc != 0 && ch != 0 && ha != 0;
    return {{QStringLiteral("Maximum Power dissipation P"),
             complete ? FormatPower(maximumPower(Tj, Ta, jc, ch, mw, ha)) : QString()}};
}
