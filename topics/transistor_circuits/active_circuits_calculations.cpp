// The active transistor circuits window's models and worked lines.
#include "topics/transistor_circuits/active_circuits_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/single_text.h"
#include "common/format/unit_change.h"
#include "common/format/unit_format.h"

namespace {

// Works out the voltages of resistor and sensor dividers and sets the sums out as printed lines. A
// line function reprints what a model function returned, so both must be given the same sensor
// resistance. This resistor also stands as the literal 10000 in the printed lines, so the two have
// to change together.
constexpr float DividerR1 = 10000;
// The relay lines print this as the literal 1000, both in the denominator and as the LDR circuit's
// multiplier.
constexpr float PresetVr1 = 1000;

} // namespace

float activeLdrResistance(bool bright) {
    return bright ? 1000.0f : 1E7f;
}

float activeThermistorResistance(bool hot) {
    return hot ? 150.0f : 4700.0f;
}

// One current serves both outputs, so A and B add up to 12 V. A bright LDR of 1000 ohms gives 12 /
// 11000 = 1.09 mA, hence about 1.09 V at A and 10.9 V at B.
ActiveDivider activeDivider(float sensor) {
    ActiveDivider d;
    d.current = 12 / (DividerR1 + sensor);
    d.outputA = sensor * d.current;
    d.outputB = DividerR1 * d.current;
    return d;
}

QList<WorkedLine> activeDividerLines(float sensor, const ActiveDivider& d) {
    // The current carried into each output with a figure more than that output shows.
    const QString current = FormatCurrent(d.current);
    const QString outputA = FormatVoltage(d.outputA);
    const QString outputB = FormatVoltage(d.outputB);
    // Takes the finished output text, because the figures to carry are counted from what that text
    // shows.
    const auto carried = [&](const QString& result) {
        return FormatCarried(d.current, FiguresShown(result) + 1);
    };
    return {{.label = QStringLiteral("I"),
             .numerator = QStringLiteral("12"),
             .denominator = QStringLiteral("10000 + ") + valueText(sensor),
             .text = QStringLiteral(" = ") + FormatCarried(d.current, FiguresShown(current)) +
                     QStringLiteral(" = ") + current},
            {.text = QStringLiteral("A. Voltage Out = ") + carried(outputA) + SpacedTimes +
                     valueText(sensor) + QStringLiteral(" = ") +
                     FormatRoundedUnitChange(d.outputA, u"V", outputA)},
            {.text = QStringLiteral("B. Voltage Out = ") + carried(outputB) + SpacedTimes +
                     QStringLiteral("10000 = ") +
                     FormatRoundedUnitChange(d.outputB, u"V", outputB)}};
}

float activeSwitchJunction(float sensor) {
    return static_cast<float>(5.0 / (double{DividerR1} + double{sensor}) * double{sensor});
}

WorkedLine activeSwitchLine(float sensor, float junction) {
    return {.label = QStringLiteral("Junction Voltage"),
            .numerator = QStringLiteral("5V"),
            .denominator = QStringLiteral("10000 + ") + valueText(sensor),
            .text =
                SpacedTimes + valueText(sensor) + QStringLiteral(" = ") + FormatVoltage(junction)};
}

// The output is taken across the preset, so it rises with light: 2.5 V at 1000 ohms, about 0.5 mV
// at 10 megohms.
float activeLdrRelayJunction(float sensor) {
    return static_cast<float>(5.0 / (double{PresetVr1} + double{sensor}) * double{PresetVr1});
}

float activeThermistorRelayJunction(float sensor) {
    return 5 / (PresetVr1 + sensor) * sensor;
}

// The flag must match the function that gave the junction, since it picks the resistor printed as
// multiplier.
WorkedLine activeRelayLine(bool thermistor, float sensor, float junction) {
    const QString multiplier = thermistor ? valueText(sensor) : QStringLiteral("1000");
    return {.label = QStringLiteral("Junction Voltage"),
            .numerator = QStringLiteral("5V"),
            .denominator = QStringLiteral("1000 + ") + valueText(sensor),
            .text = SpacedTimes + multiplier + QStringLiteral(" = ") +
                    FormatCarried(junction, FiguresShown(FormatVoltage(junction))) +
                    QStringLiteral(" = ") + FormatVoltage(junction)};
}
