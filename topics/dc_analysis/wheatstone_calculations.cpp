// The Wheatstone bridge's divider voltages, sense current and worked lines.
#include "topics/dc_analysis/wheatstone_calculations.h"

#include "common/format/restated_result.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "topics/dc_analysis/step_figures_calculations.h"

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
    // Each operand with the figures its step's result shows, an entry with every figure it
    // was typed with (0.999, not 1.00).
    const auto value = [](float v, const QString& resultText) {
        const QString carried = FormatCarriedFor(v, resultText);
        return ValueAsPrinted(carried) == vb::asShown(v) ? carried : entryText(v);
    };
    const QString times = QStringLiteral(" × ");
    const QString plus = QStringLiteral(" + ");
    const QString vaText = FormatVoltage(bridge.va);
    const QString vbText = FormatVoltage(bridge.vb);
    const QString senseText = FormatCurrent(bridge.senseCurrent);
    const float difference = bridge.va - bridge.vb;
    // A term of the difference, a figure beyond those that keep the difference's own.
    const auto term = [&](float v) {
        return FormatCarried(v, FiguresOfCarriedTerm(v, difference, senseText) + 1);
    };
    return {{
        {.label = QStringLiteral("Va"),
         .numerator = value(inputs.vcc, vaText),
         .denominator = value(inputs.r1r2, vaText) + plus + value(inputs.r1r2, vaText),
         .text =
             times + value(inputs.r1r2, vaText) + restatedEnding(vb::asShown(bridge.va), vaText)},
        {.label = QStringLiteral("Vb"),
         .numerator = value(inputs.vcc, vbText),
         .denominator = value(inputs.r3, vbText) + plus + value(inputs.r4, vbText),
         .text = times + value(inputs.r4, vbText) + restatedEnding(vb::asShown(bridge.vb), vbText)},
        {.label = QStringLiteral("Sense Current"),
         .numerator = term(bridge.va) + QStringLiteral(" - ") + term(bridge.vb),
         .denominator = value(inputs.r5, senseText),
         .text = restatedEnding(vb::asShown(bridge.senseCurrent), senseText)},
    }};
}
