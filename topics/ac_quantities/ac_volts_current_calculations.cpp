// The AC voltage and current formulas and their worked lines.
#include "topics/ac_quantities/ac_volts_current_calculations.h"

#include "common/format/carried_operand.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"
#include "platform/values/degree_trigonometry.h"
#include "topics/ac_quantities/ac_measurement_calculations.h"
#include "topics/ac_quantities/ac_printed_operand.h"

#include <algorithm>
#include <cmath>

namespace {

// The entries as typed, and the result worked from them as printed.
WorkedLine productLine(const QString& name, float current, float opposition) {
    const PrintedOperand amperes = entryOperand(current);
    const PrintedOperand ohms = entryOperand(opposition);
    const double voltage = amperes.value * ohms.value;
    return {.text = name + QStringLiteral(" = ") + amperes.text + QStringLiteral(" × ") +
                    ohms.text + FormatRestated(voltage, FormatVoltage(voltage))};
}

} // namespace

WorkedLine oppositionWorkedLine(const QString& name, float voltage, float current) {
    const PrintedOperand volts = entryOperand(voltage);
    const PrintedOperand amperes = entryOperand(current);
    // The quotient comes from the operands as printed, so dividing the two numbers on the line
    // gives the result it shows.
    const double opposition = volts.value / amperes.value;
    return {.label = name,
            .numerator = volts.text,
            .denominator = amperes.text,
            .text = FormatRestated(opposition, FormatResistance(opposition))};
}

SeriesVoltages seriesVoltages(float current, float r, float xl, float xc) {
    // The cast must come before the multiplication: in Single arithmetic 1E+30 times 1E+30 is
    // already infinite, while in double it is 1E+60.
    const auto across = [current](float opposition) {
        return singleWhereItFits(static_cast<double>(current) * opposition);
    };
    return {across(r), across(xl), across(xc)};
}

namespace {

constexpr float MaxSeriesWaveHeight = 38;

} // namespace

// The smaller of the two limits wins. Voltages 10, 20 and 10 allow 100 / 40 = 2.5 by the total but
// 38 / 20 = 1.9 by the tallest, giving 19, 38 and 19; three equal voltages of 20 are held by the
// total instead and give 33 each.
SeriesWaveAmplitudes seriesWaveAmplitudes(const SeriesVoltages& voltages) {
    const double total = std::abs(voltages.vr) + std::abs(voltages.vl) + std::abs(voltages.vc);
    const double tallest =
        std::max({std::abs(voltages.vr), std::abs(voltages.vl), std::abs(voltages.vc)});
    // The heights share 100 units, the tallest no more than the room between the captions
    // over and under the waves.
    const double scale = std::min(100 / total, MaxSeriesWaveHeight / tallest);
    // With three zero voltages both divisions give infinity, and 0 times infinity would make the
    // amplitudes NaN.
    if (!std::isfinite(scale))
        return {};
    const auto amplitude = [scale](double voltage) {
        return static_cast<float>(std::floor(voltage * scale));
    };
    return {amplitude(voltages.vr), amplitude(voltages.vl), amplitude(voltages.vc)};
}

std::vector<WorkedLine> seriesRclWorkedLines(float current, float r, float xl, float xc) {
    return {productLine(QStringLiteral("VR"), current, r),
            productLine(QStringLiteral("VL"), current, xl),
            productLine(QStringLiteral("VC"), current, xc)};
}

// Each voltage is turned a quarter turn, so the x parts hold the sines and the y parts the
// cosines. For 3 at 0° and 4 at 90°, ax = 0, ay = 3, bx = -4 and by = 0, so down = -4, across = 3
// and the magnitude is 5.
PhasedSum addPhasedVoltages(float va, float phaseA, float vb, float phaseB) {
    // The parameter vb does not hide the namespace, because a name before :: is never looked up as
    // a variable.
    const float ax = static_cast<float>(va * vb::cosDegrees(90.0 - phaseA));
    const float ay = static_cast<float>(va * vb::sinDegrees(90.0 - phaseA));
    const float bx = static_cast<float>(vb * vb::cosDegrees(phaseB + 90.0));
    const float by = static_cast<float>(vb * vb::sinDegrees(phaseB + 90.0));
    const double down = bx - ax; // minus the vertical sum
    const double across = ay + by;
    PhasedSum sum;
    sum.magnitude = static_cast<float>(std::sqrt(down * down + across * across));
    // Squaring dropped the sign of down, but the angle needs it, so it is turned back here.
    sum.phase = static_cast<float>(phasorAngle(-down, across));
    return sum;
}
