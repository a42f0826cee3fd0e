// The results of the rules of shorthand.
#include "topics/algebra/shorthand_rules_calculations.h"

#include "common/format/number_format.h"
#include "platform/values/number_text.h"

#include <cmath>

namespace {

// Works rules 3 to 12 in double and turns the value into text; other rule numbers give no value,
// which is passed on as no text.
std::optional<double> shorthandResult(int rule, double a, double b) {
    switch (rule) {
    case 3:
        return a * 0.5;
    case 4:
        return a * b;
    case 5:
        return std::pow(a, 4.0);
    case 6:
        return a * a;
    case 7:
        return 4 * a * a;
    case 8:
        return 3 * a * b * b;
    case 9:
        return std::pow(a, 0.25);
    case 10:
        return 2 * a;
    case 11:
        return 3 * a * a;
    case 12:
        return 5 * a * b;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<QString> algebraShorthandResult(int rule, float a, float b) {
    std::optional<double> result = shorthandResult(rule, vb::asShown(a), vb::asShown(b));
    // Raising a negative a to the power 0.25 gives NaN, so rule 9 with a = -16 ends here, as does
    // an infinite result.
    if (!result.has_value() || !std::isfinite(*result))
        return std::nullopt;
    if (*result == 0)
        result = 0.0; // a negative zero reads as 0
    return FormatValue(*result, 0);
}
