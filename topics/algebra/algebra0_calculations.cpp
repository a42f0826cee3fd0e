// The numbers of the introductory algebra window.
#include "topics/algebra/algebra0_calculations.h"

#include "common/format/number_format.h"
#include "platform/values/number_text.h"
#include "topics/algebra/algebra_single_calculations.h"

#include <cmath>

std::optional<QString> algebra0Value(double value) {
    const float single = algebraToSingle(value);
    if (!std::isfinite(single))
        return std::nullopt;
    return FormatValue(single == 0 ? 0.0f : single, 0);
}

float algebra0BalanceSide(float n1, float n2, float n3, float n4) {
    const float sum = algebraToSingle(double{n2} + n3);
    const float product = algebraToSingle(double{sum} * n1);
    if (n4 == 0) {
        if (product == 0 || std::isnan(product))
            return std::nanf("");
        return std::signbit(product) != std::signbit(n4) ? -INFINITY : INFINITY;
    }
    return algebraToSingle(double{product} / n4);
}

QString algebra0BalanceText(float side) {
    return vb::CStr(side);
}

QString algebra0WeightText(float side) {
    if (const std::optional<QString> shown = algebra0Value(side))
        return *shown;
    return vb::CStr(side);
}

std::int16_t algebra0Tilt(float left, float right) {
    const double difference = double{left} - double{right};
    if (std::isnan(difference) || difference == 0)
        return 0;
    return difference > 0 ? 5 : -5;
}

Algebra0Operations algebra0Operations(float a, float b, float c, float d, std::int16_t e,
                                      std::int16_t exponent) {
    Algebra0Operations steps{};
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
    const float numerator = algebraToSingle(double{n5} - double{algebraToSingle(double{n2} * n4)});
    const float answer = algebraToSingle(double{numerator} / k);
    if (!std::isfinite(answer))
        return std::nullopt;
    return vb::Str(answer == 0 ? 0.0f : answer).trimmed();
}
