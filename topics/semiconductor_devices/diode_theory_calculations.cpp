// The diode theory window's teaching models and their worked lines.
#include "topics/semiconductor_devices/diode_theory_calculations.h"

#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "platform/values/whole_numbers.h"

#include <cmath>
#include <limits>

namespace {

// The test against this is strict, so a bias of exactly 0.6 V conducts: 0.6 / 60 gives 10 mA.
constexpr float ConductionVoltage = 0.6f;
// The bias of 41 V itself counts as breakdown. The last width step in diodeReverseJunction repeats
// the 41 and has to change with it.
constexpr float BreakdownVoltage = 41;

// A division that gives an infinity for a zero divisor instead of failing: the window's
// results show "undefined" there.
float quotient(float numerator, float denominator) {
    // The sign comes from the numerator alone, so 0 / 0 gives plus infinity here and not a NaN.
    if (denominator == 0)
        return numerator < 0 ? -std::numeric_limits<float>::infinity()
                             : std::numeric_limits<float>::infinity();
    return numerator / denominator;
}

} // namespace

DiodeForwardJunction diodeForwardJunction(float bias) {
    DiodeForwardJunction junction;
    float resistance = 60;
    junction.halfWidth = 5;
    junction.conducting = true;
    if (bias < ConductionVoltage) {
        // The resistance falls steeply towards 100 ohms as the bias rises: about 22126 ohms at 0 V
        // (e^10 + 100) and 248 ohms at 0.5 V (e^5 + 100).
        resistance = static_cast<float>(std::pow(std::exp(1.0 - bias), 10.0) + 100.0);
        junction.halfWidth = 20;
        junction.conducting = false;
    }
    junction.current = bias / resistance;
    // Worked back from V / I, which differs from the model's value at zero bias: the current is 0
    // there, and the resistance becomes infinite.
    junction.resistance = quotient(bias, junction.current);
    return junction;
}

DiodeReverseJunction diodeReverseJunction(float bias) {
    DiodeReverseJunction junction;
    junction.current = bias >= BreakdownVoltage ? 0.1f : 1e-08f;
    // The limits lie at 11, 21, 31 and 41, so a bias of 10 V still has the narrowest region and 11
    // V the next.
    if (bias < 11)
        junction.halfWidth = 20;
    else if (bias < 21)
        junction.halfWidth = 40;
    else if (bias < 31)
        junction.halfWidth = 60;
    else if (bias < 41)
        junction.halfWidth = 80;
    else
        junction.halfWidth = 100;
    // The marker moves left as the region widens: a half-width of 20 gives 461.67, rounded to 462,
    // and 100 gives 408.
    junction.markerX = vb::CInt(475 - junction.halfWidth / 1.5f);
    junction.resistance = quotient(bias, junction.current);
    return junction;
}

bool diodeColumnDepleted(std::int16_t columnX, float halfWidth) {
    // The edge is outside: a half-width of 20 around the junction at x 200 takes in 181 to 219,
    // but not 180 or 220.
    return std::abs(columnX - 200) < halfWidth;
}

WorkedLine diodeForwardCurrentLine(float bias, const DiodeForwardJunction& junction) {
    // The bias as typed and the resistance carried with two figures more than the current
    // shows; the current is then worked from them as printed.
    const QString first = FormatCurrent(junction.current);
    const QString biasText = plainKeepingFigures(bias);
    const QString resistanceText = FormatCarried(junction.resistance, FiguresShown(first) + 2);
    if (!std::isfinite(junction.resistance) || junction.resistance == 0)
        return {QStringLiteral("Diode Forward Current"), biasText, resistanceText,
                FormatRestated(junction.current, first)};
    // Dividing the printed texts makes the line agree with what a reader gets from its own
    // figures. The infinite resistance of zero bias has left by the return above.
    const double current = ValueAsPrinted(biasText) / ValueAsPrinted(resistanceText);
    return {QStringLiteral("Diode Forward Current"), biasText, resistanceText,
            FormatRestated(current, FormatCurrent(current))};
}

WorkedLine diodeReverseCurrentLine(float bias, const DiodeReverseJunction& junction) {
    // A reverse bias drives a negative current: the bias is written with its minus.
    const QString current = FormatCurrent(junction.current).trimmed();
    // The junction's current is stored positive, so its minus signs are written as text. A zero
    // bias is passed as plain 0 because negating it would give a negative zero.
    return {QStringLiteral("Diode Reverse Current"),
            FormatCarriedFor(bias == 0 ? 0.0f : -bias, current),
            FormatCarriedFor(junction.resistance, current),
            QStringLiteral(" = -") + FormatCarriedFor(junction.current, current) +
                QStringLiteral(" = -") + current};
}

float diodePointResistance(float voltage, float current) {
    return quotient(voltage, current);
}

WorkedLine diodeResistanceLine(float voltage, float current) {
    const float resistance = diodePointResistance(voltage, current);
    // The result is formatted first because its text decides how many figures the voltage and the
    // current are carried with.
    const QString resistanceText = FormatResistance(resistance);
    return {QStringLiteral("Forward resistance"), FormatCarriedFor(voltage, resistanceText),
            FormatCarriedFor(current, resistanceText), FormatRestated(resistance, resistanceText)};
}
