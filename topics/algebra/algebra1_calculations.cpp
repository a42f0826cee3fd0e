// The results of the first algebra window.
#include "topics/algebra/algebra1_calculations.h"

#include "topics/algebra/algebra_single_calculations.h"

#include <cmath>

namespace {

// A Single step: none when it overflows, and a negative zero reads as 0.
std::optional<float> single(double value) {
    const float result = algebraToSingle(value);
    if (!std::isfinite(result))
        return std::nullopt;
    return result == 0 ? 0.0f : result;
}

} // namespace

std::optional<float> algebra1Area(float a, float b) {
    return single(double{a} * b);
}

std::optional<float> algebra1LikeTermsResult(Algebra1LikeTerms example, float a, float b) {
    switch (example) {
    case Algebra1LikeTerms::Addition: {
        const auto eightA = single(8.0 * a);
        const auto fiveB = single(5.0 * b);
        if (!eightA || !fiveB)
            return std::nullopt;
        return single(double{*eightA} + *fiveB);
    }
    case Algebra1LikeTerms::Subtraction: {
        const auto sevenB = single(7.0 * b);
        const auto nineB = single(9.0 * b);
        if (!sevenB || !nineB)
            return std::nullopt;
        return single(double{*sevenB} - *nineB);
    }
    case Algebra1LikeTerms::AdditionSubtraction:
        return single(7.0 * a);
    case Algebra1LikeTerms::SubtractionAddition: {
        const auto sevenA = single(7.0 * a);
        const auto twoB = single(2.0 * b);
        const auto fourA = single(4.0 * a);
        if (!sevenA || !twoB || !fourA)
            return std::nullopt;
        const auto difference = single(double{*sevenA} - *twoB);
        if (!difference)
            return std::nullopt;
        return single(double{*difference} + *fourA);
    }
    case Algebra1LikeTerms::SubtractionCalculation:
        return single(-2.0 * b);
    }
    return std::nullopt;
}
