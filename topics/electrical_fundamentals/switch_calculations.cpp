// The switching circuits' calculations.
#include "topics/electrical_fundamentals/switch_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"

#include <cmath>

namespace {

// " × 2", or nothing for a factor of 1.
QString factorText(HeatSetting setting) {
    if (setting == HeatSetting::Med)
        return {};
    return QLatin1Char(' ') + Times + QLatin1Char(' ') + constantText(elementFactor(setting));
}

} // namespace

QString constantText(float value) {
    return FormatDecimal(value, 0);
}

float bulbCurrent(float bulbVoltage) {
    return bulbVoltage / BulbResistance;
}

WorkedLine pushSwitchWorkedLine(float bulbVoltage) {
    const float current = bulbCurrent(bulbVoltage);
    return {.label = QStringLiteral("Circuit Current"),
            .numerator = FormatValue(bulbVoltage, 0),
            .denominator = constantText(BulbResistance),
            .text = FormatRestated(current, FormatCurrent(current))};
}

LoadedBattery loadBattery(float emf, float load) {
    LoadedBattery result;
    result.current = emf / (load + InternalResistance);
    result.terminalVoltage = emf - InternalResistance * result.current;
    return result;
}

ChangeOverWorkedLines changeOverWorkedLines(float emf, float load) {
    const LoadedBattery battery = loadBattery(emf, load);
    const QString E = FormatValue(emf, 0);
    const QString I = FormatValue(battery.current, 0);
    const QString RL = FormatValue(load, 0);
    const QString r = constantText(InternalResistance);
    return {
        .current = {.label = QStringLiteral("Current I"),
                    .numerator = E,
                    .denominator = RL + QStringLiteral(" + ") + r,
                    .text = QStringLiteral(" = ") + I + QStringLiteral(" = ") +
                            FormatCurrent(battery.current)},
        .emf = {.text = QStringLiteral("E = ") + I + QLatin1Char(' ') + Times +
                        QStringLiteral(" (") + RL + QStringLiteral(" + ") + r +
                        QStringLiteral(") = ") + E + QStringLiteral(" = ") + FormatVoltage(emf)},
        .terminalVoltage = {.text = QStringLiteral("PD across the load = ") + E +
                                    QStringLiteral(" - (") + I + QLatin1Char(' ') + Times +
                                    QLatin1Char(' ') + r + QStringLiteral(") = ") +
                                    FormatVoltage(battery.terminalVoltage)},
    };
}

float elementFactor(HeatSetting setting) {
    switch (setting) {
    case HeatSetting::Low:
        return 2;
    case HeatSetting::Med:
        return 1;
    case HeatSetting::High:
        return 0.5f;
    }
    return 1;
}

float equivalentResistance(HeatSetting setting, float elementResistance) {
    return elementResistance * elementFactor(setting);
}

HeaterPower heaterPower(HeatSetting setting, float supplyVoltage, float elementResistance) {
    HeaterPower result;
    result.equivalentResistance = equivalentResistance(setting, elementResistance);
    result.power = static_cast<float>(std::pow(static_cast<double>(supplyVoltage), 2.0) /
                                      static_cast<double>(result.equivalentResistance));
    return result;
}

HeaterWorkedLines heaterWorkedLines(HeatSetting setting, float supplyVoltage,
                                    float elementResistance) {
    const HeaterPower heater = heaterPower(setting, supplyVoltage, elementResistance);
    const QString requiv = FormatValue(heater.equivalentResistance, 0);
    QString resistance = QStringLiteral("Requiv = ") + FormatValue(elementResistance, 0);
    if (setting != HeatSetting::Med)
        resistance += factorText(setting) + QStringLiteral("  = ") + requiv;
    resistance += QStringLiteral(" = ") + FormatResistance(heater.equivalentResistance);
    const QString supply = FormatValue(supplyVoltage, 0);
    return {
        .equivalentResistance = {.text = resistance},
        .power = {.label = QStringLiteral("Ptotal"),
                  .numerator = supply + QLatin1Char(' ') + Times + QLatin1Char(' ') + supply,
                  .denominator = requiv,
                  .text = QStringLiteral(" = ") + FormatPower(heater.power)},
    };
}

QString heaterEquivalentText(HeatSetting setting, float elementResistance) {
    return QStringLiteral("Requiv = Re1") + factorText(setting) + QStringLiteral(" = ") +
           FormatResistance(equivalentResistance(setting, elementResistance));
}
