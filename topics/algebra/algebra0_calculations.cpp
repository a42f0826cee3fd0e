// The numbers of the introductory algebra window.
#include "topics/algebra/algebra0_calculations.h"

#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "platform/values/number_text.h"
#include "topics/algebra/algebra_single_calculations.h"

#include <cmath>

// Rounds the worked values to a Single before writing them, while the two sides of the balance
// stay in double until their text is made. algebra0BalanceSide supplies what algebra0Tilt compares
// and what the two side texts print, and algebra0WeightText tries this function first and falls
// back on algebra0BalanceText when it returns nullopt.
std::optional<QString> algebra0Value(double value) {
    const float single = algebraToSingle(value);
    if (!std::isfinite(single))
        return std::nullopt;
    return FormatValue(single == 0 ? 0.0f : single, 0);
}

double algebra0BalanceSide(double n1, double n2, double n3, double n4) {
    const double product = (n2 + n3) * n1;
    if (n4 == 0) {
        // Zero over zero has no value, so it is NaN rather than an infinity.
        if (product == 0 || std::isnan(product))
            return std::nan("");
        // The divisor's own sign counts: 6 over 0 gives +infinity, 6 over -0 gives -infinity.
        return std::signbit(product) != std::signbit(n4) ? -INFINITY : INFINITY;
    }
    return product / n4;
}

// Within a Single's range a side reads as it always has; beyond it, it is still a number and
// reads in exponent form (1E+30 × (1E+30 + 4) / 6 = 1.666667E+59), not "undefined".
QString algebra0BalanceText(double side) {
    if (!std::isfinite(side) || fitsSingle(side))
        return vb::CStr(static_cast<float>(side));
    return FormatResultValue(side);
}

QString algebra0WeightText(double side) {
    if (const std::optional<QString> shown = algebra0Value(side))
        return *shown;
    return algebra0BalanceText(side);
}

std::int16_t algebra0Tilt(double left, double right) {
    // NaN compares false with everything, so without these tests it would fall through to -5.
    if (std::isnan(left) || std::isnan(right) || left == right)
        return 0;
    return left > right ? 5 : -5;
}

Algebra0Operations algebra0Operations(float a, float b, float c, float d, std::int16_t e,
                                      std::int16_t exponent) {
    Algebra0Operations steps{};
    // Each step is worked in double, rounded once and fed on as a Single. With a 2, b 3, c 4, d 2,
    // e 8 and exponent 3, the steps are 5, 8, 40, 10, 20, 34 and 27.
    steps.sum = algebraToSingle(double{a} + b);
    steps.power = algebraToSingle(std::pow(double{d}, exponent));
    steps.product = algebraToSingle(double{steps.sum} * e);
    steps.quotient = algebraToSingle(double{steps.product} / c);
    steps.scaled = algebraToSingle(double{steps.quotient} * a);
    steps.total = algebraToSingle(double{steps.scaled} + steps.power + 6);
    steps.answer = algebraToSingle(double{steps.total} - 7);
    return steps;
}

std::optional<QString> algebra0ComplexAnswer(float n2, float n4, float n5, float k) {
    if (k == 0)
        return std::nullopt;
    // The product is rounded before the subtraction: 10 - 2 × 3 gives 4, and K = 4 then gives 1.
    const float numerator = algebraToSingle(double{n5} - double{algebraToSingle(double{n2} * n4)});
    const float answer = algebraToSingle(double{numerator} / k);
    if (!std::isfinite(answer))
        return std::nullopt;
    return vb::Str(answer == 0 ? 0.0f : answer).trimmed();
}
