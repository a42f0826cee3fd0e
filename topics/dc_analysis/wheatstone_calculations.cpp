// The Wheatstone bridge's divider voltages, sense current and worked lines.
#include "topics/dc_analysis/wheatstone_calculations.h"

#include "common/format/carried_operand.h"
#include "common/format/double_result.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "topics/dc_analysis/step_figures_calculations.h"
#include "topics/semiconductor_devices/result_unit_text.h"

#include <cmath>

namespace {

// The result worked in single precision, as the page always has, where that holds the value;
// else the value worked in double, as a Single holds it where one does (1E+30/(2 × 1E-30) ×
// 1E-30 overflows a Single on its way, though the voltage is 5E+29).
double singleWhereItHolds(float single, double worked) {
    const bool holds = fitsSingle(worked) && std::fabs(single - worked) <= 1e-6 * std::fabs(worked);
    return holds ? static_cast<double>(single) : singleWhereItFits(worked);
}

// A result as the worked lines carry it: the number its Single stands for within a Single's
// range, the double beyond.
QString carriedResult(double value, int figures) {
    return fitsSingle(value) ? FormatCarried(static_cast<float>(value), figures)
                             : FormatCarried(value, figures);
}

} // namespace

double loopResistance(const WheatstoneBridge& bridge, double r5) {
    return bridge.leftArms + bridge.rightArms + r5;
}

WheatstoneBridge wheatstoneBridge(const WheatstoneInputs& inputs) {
    const double vcc = inputs.vcc;
    const double r1r2 = inputs.r1r2;
    const double r3 = inputs.r3;
    const double r4 = inputs.r4;
    WheatstoneBridge bridge;
    bridge.va = singleWhereItHolds(inputs.r1r2 * (inputs.vcc / (inputs.r1r2 * 2)),
                                   r1r2 * (vcc / (r1r2 * 2)));
    bridge.vb = singleWhereItHolds(inputs.r4 * (inputs.vcc / (inputs.r3 + inputs.r4)),
                                   r4 * (vcc / (r3 + r4)));
    bridge.leftArms = r1r2 / 2;
    bridge.rightArms = r3 * r4 / (r3 + r4);
    const double difference = bridge.va - bridge.vb;
    bridge.senseCurrent = singleWhereItFits(difference / loopResistance(bridge, inputs.r5));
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
    const QString vaText = resultVoltage(bridge.va);
    const QString vbText = resultVoltage(bridge.vb);
    const QString senseText = resultCurrent(bridge.senseCurrent);
    const double difference = bridge.va - bridge.vb;
    const double loop = loopResistance(bridge, inputs.r5);
    // A term of the difference or of the loop's sum, a figure beyond those that keep the
    // total's own.
    const auto term = [&](double v, double total) {
        return carriedResult(v, FiguresOfCarriedTerm(v, total, senseText) + 1);
    };
    return {{
        {.label = QStringLiteral("Va"),
         .numerator = value(inputs.vcc, vaText),
         .denominator = value(inputs.r1r2, vaText) + plus + value(inputs.r1r2, vaText),
         .text =
             times + value(inputs.r1r2, vaText) + restatedEnding(asShownResult(bridge.va), vaText)},
        {.label = QStringLiteral("Vb"),
         .numerator = value(inputs.vcc, vbText),
         .denominator = value(inputs.r3, vbText) + plus + value(inputs.r4, vbText),
         .text =
             times + value(inputs.r4, vbText) + restatedEnding(asShownResult(bridge.vb), vbText)},
        {.label = QStringLiteral("Sense Current"),
         .numerator =
             term(bridge.va, difference) + QStringLiteral(" - ") + term(bridge.vb, difference),
         .denominator = term(bridge.leftArms, loop) + plus + term(bridge.rightArms, loop) + plus +
                        value(inputs.r5, senseText),
         .text = restatedEnding(asShownResult(bridge.senseCurrent), senseText)},
    }};
}
