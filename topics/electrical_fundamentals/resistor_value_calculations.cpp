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

const std::array<double, 25>& e24Values() {
    static const std::array<double, 25> values{0,   1,   1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2,
                                               2.2, 2.4, 2.7, 3,   3.3, 3.6, 3.9, 4.3, 4.7,
                                               5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};
    return values;
}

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
    // The digits of the value's text, its sign place and decimal point left out.
    QString digits = vb::Str(question.resistance) + QLatin1Char('R');
    digits = digits.mid(1, digits.size() - 2);
    digits.remove(QLatin1Char('.'));
    const int first = digits.isEmpty() ? 0 : digits.at(0).digitValue();
    const int second = digits.size() < 2 ? 0 : digits.at(1).digitValue();
    const int multiplier = question.resistance >= 10 ? question.decade - 1 : -1;
    return {first, second, multiplier};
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
