// The results of the rules of shorthand.
#include "topics/algebra/shorthand_rules_calculations.h"

#include "common/format/number_format.h"
#include "topics/algebra/algebra_single_calculations.h"

#include <cmath>

namespace {

std::optional<float> shorthandResult(int rule, float a, float b) {
    switch (rule) {
    case 3:
        return a * 0.5f;
    case 4:
        return a * b;
    case 5:
        return algebraToSingle(std::pow(static_cast<double>(a), 4.0));
    case 6:
        return algebraToSingle(std::pow(static_cast<double>(a), 2.0));
    case 7:
        return 4.0f * a * a;
    case 8:
        return 3.0f * a * b * b;
    case 9:
        return algebraToSingle(std::pow(static_cast<double>(a), 0.25));
    case 10:
        return 2.0f * a;
    case 11:
        return 3.0f * a * a;
    case 12:
        return 5.0f * a * b;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<QString> algebraShorthandResult(int rule, float a, float b) {
    const std::optional<float> result = shorthandResult(rule, a, b);
    if (!result.has_value() || !std::isfinite(*result))
        return std::nullopt;
    return FormatValue(*result, 0);
}
