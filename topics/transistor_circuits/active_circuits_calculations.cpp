// The active transistor circuits window's models and worked lines.
#include "topics/transistor_circuits/active_circuits_calculations.h"

#include "common/format/number_format.h"
#include "common/format/unit_format.h"

namespace {

constexpr float DividerR1 = 10000;
constexpr float PresetVr1 = 1000;

QString number(float value) {
    return FormatValue(value, 0);
}

const QString X = QStringLiteral(" × ");

} // namespace

float activeLdrResistance(bool bright) {
    return bright ? 1000.0f : 1E7f;
}

float activeThermistorResistance(bool hot) {
    return hot ? 150.0f : 4700.0f;
}

ActiveDivider activeDivider(float sensor) {
    ActiveDivider d;
    d.current = 12 / (DividerR1 + sensor);
    d.outputA = sensor * d.current;
    d.outputB = DividerR1 * d.current;
    return d;
}

QList<WorkedLine> activeDividerLines(float sensor, const ActiveDivider& d) {
    return {{.label = QStringLiteral("I"),
             .numerator = QStringLiteral("12"),
             .denominator = QStringLiteral("10000 + ") + number(sensor),
             .text = QStringLiteral(" = ") + number(d.current) + QStringLiteral(" = ") +
                     FormatCurrent(d.current)},
            {.text = QStringLiteral("A. Voltage Out = ") + number(d.current) + X + number(sensor) +
                     QStringLiteral(" = ") + FormatVoltage(d.outputA)},
            {.text = QStringLiteral("B. Voltage Out = ") + number(d.current) + X +
                     QStringLiteral("10000 = ") + FormatVoltage(d.outputB)}};
}

float activeSwitchJunction(float sensor) {
    return static_cast<float>(5.0 / (double{DividerR1} + double{sensor}) * double{sensor});
}

WorkedLine activeSwitchLine(float sensor, float junction) {
    return {.label = QStringLiteral("Junction Voltage"),
            .numerator = QStringLiteral("5V"),
            .denominator = QStringLiteral("10000 + ") + number(sensor),
            .text = X + number(sensor) + QStringLiteral(" = ") + FormatVoltage(junction)};
}

float activeLdrRelayJunction(float sensor) {
    return static_cast<float>(5.0 / (double{PresetVr1} + double{sensor}) * double{PresetVr1});
}

float activeThermistorRelayJunction(float sensor) {
    return 5 / (PresetVr1 + sensor) * sensor;
}

WorkedLine activeRelayLine(bool thermistor, float sensor, float junction) {
    const QString multiplier = thermistor ? number(sensor) : QStringLiteral("1000");
    return {.label = QStringLiteral("Junction Voltage"),
            .numerator = QStringLiteral("5V"),
            .denominator = QStringLiteral("1000 + ") + number(sensor),
            .text = X + multiplier + QStringLiteral(" = ") + number(junction) +
                    QStringLiteral(" = ") + FormatVoltage(junction)};
}
