// The field effect transistor window's models and worked lines.
#include "topics/semiconductor_devices/field_effect_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_operand.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/whole_numbers.h"
#include "topics/semiconductor_devices/result_unit_text.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float HalfVolt = 0.5f;

// A value worked in double carried with `figures` figures: as the Single it is where it fits
// one (the number the Single stands for), the double itself beyond.
QString carriedResult(double value, int figures) {
    return fitsSingle(value) ? FormatCarried(static_cast<float>(value), figures)
                             : FormatCarried(value, figures);
}

} // namespace

FetJfetBias fetJfetStep(FetJfetBias bias, int direction) {
    const int width = bias.depletionWidth + 5 * direction;
    bias.depletionWidth = static_cast<std::int16_t>(std::clamp(width, 0, 40));
    bias.gateVolts =
        std::clamp(bias.gateVolts + HalfVolt * static_cast<float>(direction), 0.0f, 4.0f);
    return bias;
}

FetMosfetBias fetMosfetStep(FetMosfetBias bias, int direction) {
    const int shift = bias.channelShift - 2 * direction;
    bias.channelShift = static_cast<std::int16_t>(std::clamp(shift, -10, 16));
    const auto volts = static_cast<float>(static_cast<double>(bias.gateVolts) + 0.2 * direction);
    bias.gateVolts = std::clamp(volts, -1.6f, 1.0f);
    return bias;
}

std::int16_t fetNegativeBiasStep(std::int16_t tenths, int direction) {
    return static_cast<std::int16_t>(std::clamp(tenths + direction, 0, 20));
}

FetNegativeBias fetNegativeBias(std::int16_t tenths) {
    const float setting = static_cast<float>(tenths);
    return {-(setting / 10), setting / 10 + 1.45f, 4 * setting};
}

FetWaveSample fetNegativeBiasSample(int degrees, float quiescentOffset) {
    FetWaveSample sample;
    sample.input = static_cast<float>(40 * vb::sinDegrees(-degrees));
    float output = sample.input - quiescentOffset;
    if (output > 0)
        output = 0;
    sample.output = std::clamp(output, -85.0f, 85.0f);
    return sample;
}

FetAutomaticBias fetAutomaticBias(float drainCurrent, float sourceResistance) {
    FetAutomaticBias bias;
    bias.sourceVoltage = singleWhereItFits(static_cast<double>(drainCurrent) *
                                           static_cast<double>(sourceResistance));
    bias.gateVoltage = static_cast<float>(std::pow(10.0, -4.0));
    bias.gateSourceVoltage =
        singleWhereItFits(-(bias.sourceVoltage - static_cast<double>(bias.gateVoltage)));
    return bias;
}

QList<WorkedLine> fetAutomaticBiasLines(float drainCurrent, float sourceResistance,
                                        const FetAutomaticBias& b) {
    const QString sourceText = resultVoltage(b.sourceVoltage);
    const QString gateSourceText = resultVoltage(b.gateSourceVoltage);
    // The minus is written before the difference; a negative difference brings its own
    // brackets. The difference and its terms carry the figures the result shows.
    const double difference =
        singleWhereItFits(b.sourceVoltage - static_cast<double>(b.gateVoltage));
    const QString differenceText = carriedResult(difference, FiguresShown(gateSourceText));
    const QString negated =
        difference < 0 ? u'-' + differenceText : QStringLiteral("-(") + differenceText + u')';
    return {
        // The entries as typed (1.001 × 5000, not 1.00 × 5000), the product with every figure
        // its Single holds before it is written in volts.
        {.text = QStringLiteral("VRS = ") + FormatCarried(drainCurrent, 7) + QLatin1Char(' ') +
                 Times + QLatin1Char(' ') + FormatCarried(sourceResistance, 7) +
                 QStringLiteral(" = ") + carriedResult(b.sourceVoltage, 7) + QStringLiteral(" = ") +
                 sourceText},
        {.text = QStringLiteral("Gate to Source voltage = -(") +
                 carriedResult(b.sourceVoltage,
                               FiguresOfCarriedTerm(b.sourceVoltage, difference, gateSourceText)) +
                 QStringLiteral(" - ") +
                 FormatCarriedTerm(b.gateVoltage, difference, gateSourceText) +
                 QStringLiteral(") = ") + negated + QStringLiteral(" = ") + gateSourceText},
    };
}

FetBiasPoint fetDepletionEnhancementPoint(float vgs) {
    const float held = std::clamp(vgs, -3.0f, 3.0f);
    return {held, 4 + held, vb::CInt(10 * held)};
}

FetBiasPoint fetEnhancementPoint(float vgs) {
    const float held = std::clamp(vgs, 3.0f, 9.0f);
    // The scale's volts stand 12 units apart: the marker moves as far, and stands on each.
    return {held, held - 2, vb::CInt(12 * (held - 6))};
}
