// The AC voltage and current formulas and their worked lines.
#include "topics/ac_quantities/ac_volts_current_calculations.h"

#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"
#include "platform/values/degree_trigonometry.h"
#include "topics/ac_quantities/ac_measurement_calculations.h"

#include <algorithm>
#include <cmath>

namespace {

// An operand of a step whose result is restated as " = number = text": as many figures as
// that number shows, so that the step holds to it (an entered 0.04818 stays 0.04818).
QString operandFor(float operand, float result, const QString& resultText) {
    return FormatCarried(operand, FiguresShown(FormatCarriedFor(result, resultText)));
}

WorkedLine productLine(const QString& name, float current, float opposition, float voltage) {
    const QString voltageText = FormatVoltage(voltage);
    return {.text = name + QStringLiteral(" = ") + operandFor(current, voltage, voltageText) +
                    QStringLiteral(" × ") + operandFor(opposition, voltage, voltageText) +
                    FormatRestated(voltage, voltageText)};
}

} // namespace

WorkedLine oppositionWorkedLine(const QString& name, float voltage, float current) {
    const float opposition = voltage / current;
    const QString oppositionText = FormatResistance(opposition);
    return {.label = name,
            .numerator = operandFor(voltage, opposition, oppositionText),
            .denominator = operandFor(current, opposition, oppositionText),
            .text = FormatRestated(opposition, oppositionText)};
}

SeriesVoltages seriesVoltages(float current, float r, float xl, float xc) {
    return {current * r, current * xl, current * xc};
}

namespace {

constexpr float MaxSeriesWaveHeight = 38;

} // namespace

SeriesWaveAmplitudes seriesWaveAmplitudes(const SeriesVoltages& voltages) {
    const float total = std::abs(voltages.vr) + std::abs(voltages.vl) + std::abs(voltages.vc);
    const float tallest =
        std::max({std::abs(voltages.vr), std::abs(voltages.vl), std::abs(voltages.vc)});
    // The heights share 100 units, the tallest no more than the room between the captions
    // over and under the waves.
    const float scale = std::min(100 / total, MaxSeriesWaveHeight / tallest);
    if (!std::isfinite(scale))
        return {};
    const auto amplitude = [scale](float voltage) {
        return static_cast<float>(std::floor(voltage * scale));
    };
    return {amplitude(voltages.vr), amplitude(voltages.vl), amplitude(voltages.vc)};
}

std::vector<WorkedLine> seriesRclWorkedLines(float current, float r, float xl, float xc) {
    const SeriesVoltages v = seriesVoltages(current, r, xl, xc);
    return {productLine(QStringLiteral("VR"), current, r, v.vr),
            productLine(QStringLiteral("VL"), current, xl, v.vl),
            productLine(QStringLiteral("VC"), current, xc, v.vc)};
}

PhasedSum addPhasedVoltages(float va, float phaseA, float vb, float phaseB) {
    const float ax = static_cast<float>(va * vb::cosDegrees(90.0 - phaseA));
    const float ay = static_cast<float>(va * vb::sinDegrees(90.0 - phaseA));
    const float bx = static_cast<float>(vb * vb::cosDegrees(phaseB + 90.0));
    const float by = static_cast<float>(vb * vb::sinDegrees(phaseB + 90.0));
    const double down = bx - ax; // minus the vertical sum
    const double across = ay + by;
    PhasedSum sum;
    sum.magnitude = static_cast<float>(std::sqrt(down * down + across * across));
    sum.phase = static_cast<float>(phasorAngle(-down, across));
    return sum;
}
