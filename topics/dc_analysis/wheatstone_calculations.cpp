// The Wheatstone bridge's divider voltages, sense current and worked lines.
#include "topics/dc_analysis/wheatstone_calculations.h"

#include "common/format/number_format.h"
#include "common/format/unit_format.h"

WheatstoneBridge wheatstoneBridge(const WheatstoneInputs& inputs) {
    WheatstoneBridge bridge;
    bridge.va = inputs.r1r2 * (inputs.vcc / (inputs.r1r2 * 2));
    bridge.vb = inputs.r4 * (inputs.vcc / (inputs.r3 + inputs.r4));
    bridge.senseCurrent = (bridge.va - bridge.vb) / inputs.r5;
    return bridge;
}

float wheatstoneBalancingR3(const WheatstoneInputs& inputs) {
    return inputs.r4 * inputs.r1r2 / inputs.r1r2;
}

std::array<WorkedLine, 3> wheatstoneWorkedLines(const WheatstoneInputs& inputs,
                                                const WheatstoneBridge& bridge) {
    const auto value = [](float v) { return FormatValue(v, 0); };
    const QString times = QStringLiteral(" × ");
    const QString plus = QStringLiteral(" + ");
    const QString equals = QStringLiteral(" = ");
    return {{
        {.label = QStringLiteral("Va"),
         .numerator = value(inputs.vcc),
         .denominator = value(inputs.r1r2) + plus + value(inputs.r1r2),
         .text = times + value(inputs.r1r2) + equals + value(bridge.va) + equals +
                 FormatVoltage(bridge.va)},
        {.label = QStringLiteral("Vb"),
         .numerator = value(inputs.vcc),
         .denominator = value(inputs.r3) + plus + value(inputs.r4),
         .text = times + value(inputs.r4) + equals + value(bridge.vb) + equals +
                 FormatVoltage(bridge.vb)},
        {.label = QStringLiteral("Sense Current"),
         .numerator = value(bridge.va) + QStringLiteral(" - ") + value(bridge.vb),
         .denominator = value(inputs.r5),
         .text = QStringLiteral("= ") + value(bridge.senseCurrent) + equals +
                 FormatCurrent(bridge.senseCurrent)},
    }};
}
