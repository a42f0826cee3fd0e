// The calculations of the resistor value test.
#include "topics/electrical_fundamentals/resistor_value_calculations.h"

#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"

#include <cmath>

namespace {

constexpr int LastPairStart = 23; // the pairs run (1, 2) to (23, 24)
constexpr int MaxDecade = 6;

// A table value in a decade as the question holds it: worked out in double precision and
// kept as a Single, so that a table value compares equal with itself.
float scaled(int index, int decade) {
    return static_cast<float>(e24Values()[static_cast<std::size_t>(index)] *
                              std::pow(10.0, decade));
}

} // namespace

ResistorQuestion snapToE24(float resistance) {
    for (int k = 1; k <= LastPairStart; ++k) {
        for (int decade = 0; decade <= MaxDecade; ++decade) {
            const float lo = scaled(k, decade);
            const float hi = scaled(k + 1, decade);
            if (lo <= resistance && resistance <= hi)
                return {resistance > lo + (hi - lo) / 2 ? hi : lo, decade};
        }
    }
    // Outside the table's span: the value stands, with the decade of its first digit.
    const int decade = resistance >= 1 ? static_cast<int>(std::floor(std::log10(resistance))) : 0;
    return {resistance, decade};
}

ResistorQuestion pickResistorQuestion(float r1, float r2) {
    const int index = vb::CInt(static_cast<double>(r1) * 24);
    const int power = vb::CInt(static_cast<double>(r2) * 6);
    float resistance = scaled(index, power);
    if (resistance == 0)
        resistance = 1;
    return snapToE24(resistance);
}

ColourBands colourBands(const ResistorQuestion& question) {
    return colourBandsOf(question.resistance, question.decade);
}

QString formatOhmsText(float value) {
    if (value >= 1000000)
        return vb::Str(static_cast<double>(value) * 0.000001) + QStringLiteral("MOhms");
    if (value >= 1000)
        return vb::Str(static_cast<double>(value) * 0.001) + QStringLiteral("kOhms");
    return vb::Str(value) + QStringLiteral("ohms");
}

WorkedLine resistorAnswerLine(float resistance) {
    return {.text = QStringLiteral("Resistor value = ") + formatOhmsText(resistance) +
                    QStringLiteral(" or ") + FormatResistance(resistance)};
}
